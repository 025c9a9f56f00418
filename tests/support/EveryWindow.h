// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QStringList>

#include <memory>

class QWidget;
struct MainWindowFixture;

// The windows the main window opens, by their names, with their help topics.
struct WindowAndTopic {
    const char* window;
    const char* topic;
};
extern const WindowAndTopic windowsAndTopics[18];

// A window the main window opens, built as its command builds it.
std::unique_ptr<QWidget> openWindow(const QString& name, MainWindowFixture& fixture);

// Shows a window and waits until it is the active one.
void showActive(QWidget* window);
