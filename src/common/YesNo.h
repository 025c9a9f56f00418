// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// Yes/No values as the database fields and the program's public flags hold them.
namespace YesNo {
constexpr qint16 Yes = -1;
constexpr qint16 No = 0;
} // namespace YesNo
