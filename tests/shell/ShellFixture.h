#pragma once
// The shell's windows over a settings file of the test's own, offscreen. The
// end of the program is recorded instead of ending the test run.

#include "App.h"
#include "CardsDealt.h"
#include "MDIForm1.h"
#include "Plauk.h"
#include "ProgramEnd.h"
#include "Statistics.h"
#include "TestApp.h"
#include "WindowConventions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

class ShellTest : public ::testing::Test {
protected:
    platform::WindowConventions conventions;  // as the program has them
    TestApp t;
    engine::GameState& g = t.g;
    App& app = t.app;
    int programEnds = 0;

    void SetUp() override
    {
        shell::setProgramEnd([this] { ++programEnds; });
    }

    void TearDown() override
    {
        flushDeletes();
        shell::setProgramEnd({});
        EXPECT_TRUE(t.errors.reports.empty())
            << "error reported: " << t.errors.reports.front().text.toStdString();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The start screen over the given settings (a null text: no settings file),
    // its program folder the test's own.
    Plauk* startScreen(const QString& ini = {})
    {
        if (!ini.isNull())
            t.writeIni(ini);
        return new Plauk(app, t.folder());
    }

    // The main window as the start screen's skip opens it, over the settings
    // in extra (no [Misc] section in it).
    MDIForm1& mainWindow(const QString& extra = {})
    {
        startScreen(QStringLiteral("[Misc]\nNerodik=1\n") + extra);
        flushDeletes();
        EXPECT_NE(app.mdiForm1, nullptr);
        return *app.mdiForm1;
    }
};

// The "key=value" lines of one section of a settings file's text, in order.
inline QStringList keysOf(const QString& ini, const QString& section)
{
    QStringList keys;
    bool inside = false;
    for (const QString& line : ini.split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (trimmed.startsWith(QLatin1Char('[')))
            inside = trimmed == QLatin1Char('[') + section + QLatin1Char(']');
        else if (inside && trimmed.contains(QLatin1Char('=')))
            keys << trimmed;
    }
    return keys;
}
