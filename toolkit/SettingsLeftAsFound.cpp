/*
 * Records Qt's user settings on construction and undoes additions and changes on destruction.
 * Where none existed, the destructor deletes the whole store, then the folders recorded as
 * missing; otherwise it works key by key. Two helpers hide whether the store is a registry key or
 * a file.
 */
#include "toolkit/SettingsLeftAsFound.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

namespace {

const QString Organisation = QStringLiteral("QtProject");

#ifdef Q_OS_WIN
// HKEY_CURRENT_USER\Software\QtProject, with every key below it.
const QString UserSoftware = QStringLiteral(R"(HKEY_CURRENT_USER\Software)");

bool settingsExist()
{
    return QSettings(UserSoftware, QSettings::NativeFormat).childGroups().contains(Organisation);
}

void removeSettings()
{
    QSettings(UserSoftware, QSettings::NativeFormat).remove(Organisation);
}
#else
QString settingsFile()
{
    return QSettings(QSettings::UserScope, Organisation).fileName();
}

bool settingsExist()
{
    return QFileInfo::exists(settingsFile());
}

void removeSettings()
{
    QFile::remove(settingsFile());
}
#endif

} // namespace

SettingsLeftAsFound::SettingsLeftAsFound() : existed_(settingsExist())
{
    const QSettings settings(QSettings::UserScope, Organisation);
    for (const QString& key : settings.allKeys())
        values_.insert(key, settings.value(key));
#ifndef Q_OS_WIN
    // Climbs until a folder exists: for a file in /a/b/c with only /a present, the list becomes
    // /a/b, /a/b/c. The destructor walks it backwards, since rmdir removes only empty folders.
    for (QString folder = QFileInfo(settings.fileName()).absolutePath(); !QFileInfo::exists(folder);
         folder = QFileInfo(folder).path())
        missingFolders_.prepend(folder);
#endif
}

SettingsLeftAsFound::~SettingsLeftAsFound()
{
    if (!existed_) {
        removeSettings();
        // The folders made for them, where nothing else came into them.
        for (auto folder = missingFolders_.crbegin(); folder != missingFolders_.crend(); ++folder)
            QDir().rmdir(*folder);
        return;
    }
    QSettings settings(QSettings::UserScope, Organisation);
    // allKeys returns a separate list, so removing keys inside the loop is fine.
    for (const QString& key : settings.allKeys()) {
        if (!values_.contains(key))
            settings.remove(key);
        else if (settings.value(key) != values_.value(key))
            settings.setValue(key, values_.value(key));
    }
}
