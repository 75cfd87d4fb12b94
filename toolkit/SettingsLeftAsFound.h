#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// Qt's file dialog keeps its history, its last folder and its look among
// Qt's own settings of the user (QtProject: a file in the user's
// configuration folder, on Windows a key of the registry) when it is
// destroyed. The program keeps no settings and names no folder of a pupil
// anywhere: while one of these lives, made before a dialog and destroyed
// after it, whatever the dialog wrote there is taken back, and settings that
// were not there before are not there after.
class SettingsLeftAsFound {
public:
    SettingsLeftAsFound();
    ~SettingsLeftAsFound();
    SettingsLeftAsFound(const SettingsLeftAsFound&) = delete;
    SettingsLeftAsFound& operator=(const SettingsLeftAsFound&) = delete;

private:
    bool existed_;
    QHash<QString, QVariant> values_;
    QStringList missingFolders_; // of the settings' file, the outermost first
};
