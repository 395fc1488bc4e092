#pragma once
// What every window of a test works with: real state, recording services,
// and a settings file of its own in a temporary folder.

#include "Context.h"
#include "DisplayUrl.h"
#include "ErrorReport.h"
#include "GameState.h"
#include "HelpService.h"
#include "MessageService.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

struct TestContext {
    QTemporaryDir dir;
    engine::GameState g;
    platform::ScriptedMessageService messages;
    platform::RecordingErrorReporter errors;
    platform::RecordingHelpService help;
    platform::RecordingUrlOpener urls;
    platform::Context context{g, messages, errors, help, urls};

    TestContext()
    {
        g.gIniFile = QDir(dir.path()).filePath(QStringLiteral("BACCARAT.INI")).toStdString();
        g.gHelpFile = QDir(dir.path()).filePath(QStringLiteral("BACCARAT.HLP")).toStdString();
    }
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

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
