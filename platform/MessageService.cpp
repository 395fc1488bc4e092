/*
 * Turns a request into a modal box and reduces the user's choice to Ok or Cancel, or, in the
 * scripted variant, records the request and answers without a window.
 */
#include "MessageService.h"

#include "FixedDialogFrame.h"

#include <QApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {

MsgResult QtMessageService::show(const MessageRequest& request)
{
    QMessageBox box(QApplication::activeWindow());
    setFixedDialogFrame(&box);
    box.setWindowTitle(request.title.isEmpty() ? QStringLiteral("Orvale Baccarat") : request.title);
    box.setText(request.text);
    switch (request.icon) {
    case MsgIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case MsgIcon::Exclamation: box.setIcon(QMessageBox::Warning); break;
    case MsgIcon::Information: box.setIcon(QMessageBox::Information); break;
    case MsgIcon::Critical: box.setIcon(QMessageBox::Critical); break;
    case MsgIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QPushButton* ok = box.addButton(QMessageBox::Ok);
    QPushButton* cancel = nullptr;
    if (request.buttons == MsgButtons::OkCancel) {
        cancel = box.addButton(QMessageBox::Cancel);
        // Escape and closing the box count as this button, so they give Cancel here and Ok in a
        // box with Ok alone.
        box.setEscapeButton(cancel);
    } else {
        box.setEscapeButton(ok);
    }
    // A Cancel default without a Cancel button falls back to ok, as cancel is still null then.
    box.setDefaultButton(request.defaultButton == MsgResult::Cancel && cancel ? cancel : ok);
    box.exec();
    return box.clickedButton() == ok ? MsgResult::Ok : MsgResult::Cancel;
}

MsgResult ScriptedMessageService::show(const MessageRequest& request)
{
    shown_.push_back(request);
    // With no answer queued, an Ok-only request gives Ok even if its defaultButton says Cancel.
    if (answers_.empty())
        return request.buttons == MsgButtons::Ok ? MsgResult::Ok : request.defaultButton;
    const MsgResult answer = answers_.front();
    answers_.erase(answers_.begin());
    return answer;
}

} // namespace platform
