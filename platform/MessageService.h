#pragma once
// Message boxes go through this service so that tests can script the answers
// and read back what was shown.

#include <QString>
#include <vector>

namespace platform {

enum class MsgIcon { None, Exclamation, Information, Critical, Question };
enum class MsgButtons { Ok, OkCancel };
enum class MsgResult { Ok, Cancel };

struct MessageRequest {
    QString text;
    MsgIcon icon = MsgIcon::None;
    MsgButtons buttons = MsgButtons::Ok;
    MsgResult defaultButton = MsgResult::Ok;
    QString title;  // empty: the program's title
};

class MessageService {
public:
    virtual ~MessageService() = default;
    virtual MsgResult show(const MessageRequest& request) = 0;

    MsgResult show(const QString& text, MsgIcon icon = MsgIcon::None,
                   MsgButtons buttons = MsgButtons::Ok,
                   MsgResult defaultButton = MsgResult::Ok, const QString& title = {})
    {
        return show(MessageRequest{text, icon, buttons, defaultButton, title});
    }
};

// Real boxes (QMessageBox), modal, titled "Orvale Baccarat" unless told otherwise.
class QtMessageService : public MessageService {
public:
    using MessageService::show;
    MsgResult show(const MessageRequest& request) override;
};

// For tests: answers from a queue (the default button when it is empty) and
// keeps every request shown.
class ScriptedMessageService : public MessageService {
public:
    using MessageService::show;
    MsgResult show(const MessageRequest& request) override;
    void queue(MsgResult answer) { answers_.push_back(answer); }
    const std::vector<MessageRequest>& shown() const { return shown_; }
    QString lastText() const { return shown_.empty() ? QString() : shown_.back().text; }
    void clear() { shown_.clear(); answers_.clear(); }

private:
    std::vector<MessageRequest> shown_;
    std::vector<MsgResult> answers_;
};

} // namespace platform
