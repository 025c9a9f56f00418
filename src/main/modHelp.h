// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct Services;

// The help commands of the main window.
namespace modHelp {

// The help collection for a kind of help; every command passes kind 1.
QString HelpFilePath(const Services& services, qint16 kind);

void ShowHelpContents(const Services& services, qint16 kind);
void ShowHelpIndex(const Services& services, qint16 kind);
// Opens the search page empty: no search is run until the user asks.
void ShowHelpSearch(const Services& services, qint16 kind);

} // namespace modHelp
