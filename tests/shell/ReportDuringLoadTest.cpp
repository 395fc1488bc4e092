// A report raised while the table window is being built. Its box runs the
// event loop, as a modal box does, so whatever start-up has started (the main
// window's one-shot timer above all) must not reach the half-built table.

#include "AppInfo.h"
#include "BaccTable.h"
#include "ErrorReport.h"
#include "ButtonBar.h"
#include "ShellFixture.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace {

using platform::MessageRequest;
using platform::MsgResult;

// A scripted box that stays up for a while, running the event loop meanwhile.
class ModalMessages : public platform::ScriptedMessageService {
public:
    using ScriptedMessageService::show;
    MsgResult show(const MessageRequest& request) override
    {
        const MsgResult answer = ScriptedMessageService::show(request);
        QTest::qWait(60);
        return answer;
    }
};

// Raises one report at the first event that reaches any object while the
// table window exists but its load has not finished.
class ReportWhileTableBuilds : public QObject {
public:
    explicit ReportWhileTableBuilds(App& app) : app_(app) {}
    bool reported = false;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!reported && app_.records.table && !app_.records.cards.gMarkCardLoaded) {
            reported = true;
            platform::ErrorInfo overflow;
            overflow.line = 1;
            overflow.number = 6;
            overflow.description = QStringLiteral("Overflow");
            app_.errors.report(QStringLiteral("Baccarat table Form_Load"), overflow);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    App& app_;
};

TEST(ReportDuringLoad, ShowsItsMessageAndNothingReachesTheUnbuiltTable)
{
    TestApp t;
    ModalMessages messages;
    int programEnds = 0;
    platform::QtErrorReporter reporter(messages, [&] { ++programEnds; });
    App app{t.g, messages, reporter, t.help, t.urls};
    t.writeIni(QStringLiteral("[Misc]\nNerodik=1\n"));

    ReportWhileTableBuilds trigger(app);
    qApp->installEventFilter(&trigger);
    shell::setProgramEnd([] {});
    new Plauk(app, t.folder());
    qApp->removeEventFilter(&trigger);

    ASSERT_TRUE(trigger.reported);
    ASSERT_EQ(messages.shown().size(), 1u);
    EXPECT_EQ(messages.shown().front().icon, platform::MsgIcon::Critical);
    EXPECT_TRUE(messages.lastText().contains(QLatin1String("'Baccarat table Form_Load'")));
    EXPECT_EQ(messages.shown().front().title, platform::programTitle());
    EXPECT_EQ(programEnds, 1);

    // The one-shot timer still does its work, once the table stands.
    ASSERT_NE(app.mdiForm1, nullptr);
    for (int i = 0; i < 100 && app.mdiForm1->Timer1->isActive(); ++i)
        QTest::qWait(5);
    EXPECT_FALSE(app.mdiForm1->Timer1->isActive());
    EXPECT_TRUE(app.mdiForm1->mnuArrows->isChecked());
    EXPECT_TRUE(app.mdiForm1->gActiveToolbar->isPressed(QStringLiteral("RevealArrows")));

    delete app.mdiForm1;
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    shell::setProgramEnd({});
}

} // namespace
