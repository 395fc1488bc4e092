#pragma once
// A complete App for window tests: real state, recording services, and a
// settings file of its own in a temporary folder.

#include "App.h"
#include "DisplayUrl.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "HelpService.h"
#include "MessageService.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct TestApp {
    QTemporaryDir dir;
    engine::GameState g;
    platform::ScriptedMessageService messages;
    platform::RecordingErrorReporter errors;
    platform::RecordingHelpService help;
    platform::RecordingUrlOpener urls;
    App app{g, messages, errors, help, urls};

    TestApp()
    {
        g.gIniFile = QDir(dir.path()).filePath(QStringLiteral("BACCARAT.INI")).toStdString();
        g.gHelpFile = QDir(dir.path()).filePath(QStringLiteral("BACCARAT.HLP")).toStdString();
    }
    TestApp(const TestApp&) = delete;
    TestApp& operator=(const TestApp&) = delete;

    QString iniPath() const { return QString::fromStdString(g.gIniFile); }
    QString folder() const { return dir.path(); }

    // Replaces the settings file with text (written as given, no conversion).
    void writeIni(const QString& text) const
    {
        QFile file(iniPath());
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            file.write(text.toUtf8());
    }

    // The settings file as it stands; empty when there is none.
    QString readIni() const
    {
        QFile file(iniPath());
        if (!file.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(file.readAll());
    }
};
