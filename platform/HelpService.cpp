#include "HelpService.h"

#include "HelpViewer.h"
#include "MessageService.h"

#include <QCoreApplication>

namespace platform {

QtHelpService::QtHelpService()
    : ownMessages_(std::make_unique<QtMessageService>()), messages_(*ownMessages_)
{
}

QtHelpService::QtHelpService(MessageService& messages) : messages_(messages) {}

QtHelpService::~QtHelpService()
{
    // A window cannot outlive the application object; past it, let it go.
    if (QCoreApplication::instance())
        delete viewer_.data();
}

HelpViewer* QtHelpService::viewer() const { return viewer_.data(); }

void QtHelpService::showContext(const QString& helpFile, int context)
{
    show(helpFile, QStringLiteral("context-%1").arg(context));
}

void QtHelpService::showContents(const QString& helpFile)
{
    show(helpFile, QStringLiteral("contents"));
}

void QtHelpService::show(const QString& helpFile, const QString& anchor)
{
    if (!viewer_)
        viewer_ = new HelpViewer(messages_);  // no parent: see the class comment
    viewer_->open(helpFile, anchor);
}

} // namespace platform
