/*
 * Opens a web address through the context's opener and turns a failure into a message box. The
 * opener answers with a number, displayUrlMessage maps that number to text, and an empty text
 * means there is nothing to show.
 */
#include "DisplayUrl.h"

#include "Context.h"
#include "ErrorReport.h"
#include "MessageService.h"

#include <QDesktopServices>
#include <QUrl>

namespace platform {

namespace {
constexpr int kStarted = 33;
constexpr int kOutOfResources = 0;
constexpr int kFileNotFound = 2;
constexpr int kNoAssociation = 31;
} // namespace

int QtUrlOpener::open(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    // Strict parsing plus the host and scheme tests keep other addresses, such as file: or
    // mailto:, from reaching the desktop's handlers.
    if (!url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return kFileNotFound;
    return QDesktopServices::openUrl(url) ? kStarted : kNoAssociation;
}

QString displayUrlMessage(int code)
{
    // 33 and up count as started, so 33 gives no text, while 5 falls to the default and is shown
    // with its number.
    if (code > 32)
        return {};
    switch (code) {
    case kOutOfResources: return QStringLiteral("Not enough memory to load web browser");
    case kFileNotFound: return QStringLiteral("Unable to locate URL shortcut");
    case kNoAssociation: return QStringLiteral("Unable to locate web browser.");
    default: return QStringLiteral("Error attempting to start web browser.  Return Code: ") + QLatin1Char(' ')
        + QString::number(code);
    }
}

void DisplayURL(Context& context, const QString& url, const QString& title)
{
    withErrorReport(context, QStringLiteral("DisplayURL"), [&] {
        const QString message = displayUrlMessage(context.urls.open(url));
        if (!message.isEmpty())
            context.messages.show(message, MsgIcon::None, MsgButtons::Ok, MsgResult::Ok, title);
    });
}

} // namespace platform
