// SPDX-License-Identifier: GPL-3.0-or-later
#include <QFont>
#include <QGuiApplication>

// Under Wine the offscreen tests have the Liberation fonts, not Windows'
// own: each of Windows' fonts the windows ask for is given its metric twin,
// as fontconfig does on Linux, so that text measures as on Windows.
static void useMetricTwins()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return;
    for (const auto& [windows, twin] : {std::pair{"Times New Roman", "Liberation Serif"},
             std::pair{"Arial", "Liberation Sans"}, std::pair{"MS Sans Serif", "Liberation Sans"},
             std::pair{"Microsoft Sans Serif", "Liberation Sans"},
             std::pair{"Courier New", "Liberation Mono"}})
        QFont::insertSubstitution(QLatin1String(windows), QLatin1String(twin));
}
Q_COREAPP_STARTUP_FUNCTION(useMetricTwins)
