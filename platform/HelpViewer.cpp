/*
 * Builds a window around a text browser and fills it from an HTML file on each open call. The
 * constructor wires the three buttons to the browser; open then reads the file, resets the history
 * and places the view at the anchor. A file that cannot be read goes to the message service
 * instead, and the window stays as it was.
 */
#include "HelpViewer.h"

#include "AppInfo.h"
#include "MessageService.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace platform {

HelpViewer::HelpViewer(MessageService& messages, QWidget* parent)
    : QWidget(parent, Qt::Window), messages_(messages), browser_(new QTextBrowser(this))
{
    setWindowTitle(windowTitleText());
    setObjectName(QStringLiteral("helpViewer"));
    setAttribute(Qt::WA_QuitOnClose, false);  // the program ends with its main window
    browser_->setOpenExternalLinks(true);

    auto* contents = new QPushButton(QStringLiteral("&Contents"), this);
    auto* back = new QPushButton(QStringLiteral("&Back"), this);
    auto* forward = new QPushButton(QStringLiteral("&Forward"), this);
    // Both start disabled because there is no history yet; the browser's availability signals
    // switch them from then on.
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(contents, &QPushButton::clicked, this, [this] { browser_->scrollToAnchor(QStringLiteral("contents")); });
    connect(back, &QPushButton::clicked, browser_, &QTextBrowser::backward);
    connect(forward, &QPushButton::clicked, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QWidget::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QWidget::setEnabled);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(contents);
    buttons->addWidget(back);
    buttons->addWidget(forward);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addLayout(buttons);
    layout->addWidget(browser_);
    resize(640, 560);
}

QString HelpViewer::windowTitleText() { return programTitle() + QStringLiteral(" Help"); }

QString HelpViewer::unreadableText(const QString& helpFile)
{
    return QStringLiteral("The help file %1 cannot be opened.\n\nCheck that it is in the program's folder.")
        .arg(QDir::toNativeSeparators(helpFile));
}

bool HelpViewer::open(const QString& helpFile, const QString& anchor)
{
    QFile source(helpFile);
    // The test comes before any member or the browser changes, so after a failure the previous
    // document, file_ and anchor_ still stand. A folder's path fails isFile and is reported like a
    // missing file.
    if (!QFileInfo(helpFile).isFile() || !source.open(QIODevice::ReadOnly)) {
        messages_.show(unreadableText(helpFile), MsgIcon::Exclamation, MsgButtons::Ok, MsgResult::Ok,
                       windowTitleText());
        return false;
    }
    const QString html = QString::fromUtf8(source.readAll());
    file_ = helpFile;
    anchor_ = anchor;
    // Pictures and links in the document resolve beside the file.
    browser_->document()->setBaseUrl(QUrl::fromLocalFile(QFileInfo(helpFile).absoluteFilePath()));
    browser_->setSearchPaths({QFileInfo(helpFile).absolutePath()});
    // Back must not lead into the document of an earlier open; clearing also emits the
    // availability signals, which disables both buttons.
    browser_->clearHistory();
    browser_->setHtml(html);

    // Closed, minimised or behind another window: back in front, as it was.
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
    // An unknown anchor leaves the scroll position alone, so going to the top first decides where
    // such a call ends.
    browser_->verticalScrollBar()->setValue(0);
    browser_->scrollToAnchor(anchor);
    return true;
}

} // namespace platform
