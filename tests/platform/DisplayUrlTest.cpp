/*
 * Checks how the result of opening a web page reaches the user. A code up to 32 from the opener
 * becomes one message box, a higher code shows nothing, and an exception is reported under a label
 * and then thrown on as ErrorReported. These cases use a preset code or a throwing opener in the
 * context. The last test runs the Qt opener itself, with URL handlers in place of the desktop.
 */
#include "DisplayUrl.h"

#include "TestContext.h"

#include <QDesktopServices>
#include <QUrl>
#include <gtest/gtest.h>
#include <stdexcept>

namespace {

TEST(DisplayURL, EachFailureCodeHasItsMessageTitledByTheCaller)
{
    struct Case { int code; const char* message; };
    // Codes without a text of their own get the general message with the number in it. 32 is the
    // highest failure; the next test starts at 33.
    const Case cases[] = {
        {0, "Not enough memory to load web browser"},
        {2, "Unable to locate URL shortcut"},
        {31, "Unable to locate web browser."},
        {5, "Error attempting to start web browser.  Return Code:  5"},
        {32, "Error attempting to start web browser.  Return Code:  32"},
        {3, "Error attempting to start web browser.  Return Code:  3"},
    };
    for (const Case& c : cases) {
        TestContext t;
        t.urls.result = c.code;
        platform::DisplayURL(t.context, QStringLiteral("https://www.example.org/orvale/"), QStringLiteral("Web"));
        ASSERT_EQ(t.urls.opened.size(), 1u);
        EXPECT_EQ(t.urls.opened.front(), QStringLiteral("https://www.example.org/orvale/"));
        ASSERT_EQ(t.messages.shown().size(), 1u) << c.code;
        const platform::MessageRequest& box = t.messages.shown().front();
        EXPECT_EQ(box.text.toStdString(), c.message);
        EXPECT_EQ(box.icon, platform::MsgIcon::None);
        EXPECT_EQ(box.buttons, platform::MsgButtons::Ok);
        EXPECT_EQ(box.title, QStringLiteral("Web"));
    }
}

TEST(DisplayURL, SuccessShowsNothingAndTheTitleDefaultsToTheProgram)
{
    for (int code : {33, 42, 1000}) {
        TestContext t;
        t.urls.result = code;
        platform::DisplayURL(t.context, QStringLiteral("https://download.example.org/orvale/"));
        EXPECT_TRUE(t.messages.shown().empty()) << code;
    }
    TestContext t;
    t.urls.result = 31;
    platform::DisplayURL(t.context, QStringLiteral("https://x.example.org/"));
    EXPECT_EQ(t.messages.shown().at(0).title, QStringLiteral("Orvale Baccarat"));
}

TEST(DisplayURL, AnUnexpectedErrorIsReportedUnderItsLabel)
{
    struct Failing : platform::UrlOpener {
        int open(const QString&) override { throw std::runtime_error("no shell"); }
    } failing;
    TestContext t;
    // Built by hand to put in the throwing opener, while the errors still go to t, where the
    // report is read.
    platform::Context context{t.g, t.messages, t.errors, t.help, failing};
    EXPECT_THROW(platform::DisplayURL(context, QStringLiteral("https://x.example.org/")), platform::ErrorReported);
    ASSERT_EQ(t.errors.reports.size(), 1u);
    EXPECT_EQ(t.errors.reports.front().label, QStringLiteral("DisplayURL"));
}

// Catches what the desktop would open, so no browser starts.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // Qt calls this slot by the name given to setUrlHandler, which is why the class needs Q_OBJECT
    // and the moc include below.
    void open(const QUrl& url) { urls.push_back(url); }
};

TEST(DisplayURL, RealOpenerOpensOnlyWebAddresses)
{
    UrlCatcher catcher;
    // The unwanted schemes are caught too, so one that got through would raise the count instead
    // of starting a program.
    for (const char* scheme : {"http", "https", "file", "mailto", "javascript"})
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), &catcher, "open");

    platform::QtUrlOpener opener;
    EXPECT_GT(opener.open(QStringLiteral("https://www.example.org/orvale/")), 32);
    EXPECT_GT(opener.open(QStringLiteral("HTTP://download.example.org/a?b=c")), 32);
    for (const char* refused : {"file:///etc/passwd", "mailto:a@example.org", "javascript:alert(1)",
                                "", "www.example.org", "https://", "/usr/bin/xterm"})
        EXPECT_EQ(opener.open(QString::fromLatin1(refused)), 2) << refused;
    ASSERT_EQ(catcher.urls.size(), 2);
    EXPECT_EQ(catcher.urls[0], QUrl(QStringLiteral("https://www.example.org/orvale/")));

    // The handlers must go before the local catcher does, or Qt would keep pointing to a destroyed
    // object.
    for (const char* scheme : {"http", "https", "file", "mailto", "javascript"})
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

} // namespace

#include "DisplayUrlTest.moc"
