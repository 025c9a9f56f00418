// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QProcess>
#include <QTemporaryDir>

// A small disk of a test's own (a tmpfs of the size given, "4m"), so that
// filling it fills nothing else; unmounted when it goes. Mounting needs
// root: without it, why() says so and the test skips.
class SmallDisk {
public:
    explicit SmallDisk(const char* size)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"),
            {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                QStringLiteral("size=") + QLatin1String(size), QStringLiteral("tmpfs"),
                m_folder.path()});
        m_mounted = mount.waitForFinished() && mount.exitCode() == 0;
        if (!m_mounted)
            m_why = QStringLiteral("a small disk cannot be mounted here (it needs root): ")
                + QString::fromLocal8Bit(mount.readAllStandardError());
    }
    ~SmallDisk()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_folder.path()});
    }
    Q_DISABLE_COPY_MOVE(SmallDisk)

    bool mounted() const { return m_mounted; }
    QString why() const { return m_why; }
    QString path() const { return m_folder.path(); }

private:
    QTemporaryDir m_folder;
    bool m_mounted = false;
    QString m_why;
};
