#pragma once
// The help viewer: one HTML document, topics at anchors "context-N",
// the contents at the anchor "contents".

#include <QPointer>
#include <QString>
#include <memory>
#include <vector>

class QWidget;

namespace platform {

class HelpService {
public:
    virtual ~HelpService() = default;
    virtual void showContext(const QString& helpFile, int context) = 0;
    virtual void showContents(const QString& helpFile) = 0;
};

class HelpViewer;
class MessageService;

// Our viewer window (created on first use, reused afterwards). It belongs to
// no other window, so that it outlives the start screen and any window can
// bring it back at a topic or the contents. A help file
// that is missing or cannot be read is reported by the viewer in a message
// box; by default a real one, or through the given service.
class QtHelpService : public HelpService {
public:
    QtHelpService();
    explicit QtHelpService(MessageService& messages);
    ~QtHelpService() override;
    void showContext(const QString& helpFile, int context) override;
    void showContents(const QString& helpFile) override;
    HelpViewer* viewer() const;

private:
    void show(const QString& helpFile, const QString& anchor);
    std::unique_ptr<MessageService> ownMessages_;
    MessageService& messages_;
    // Owned here; guarded in case the window system takes it down first.
    QPointer<HelpViewer> viewer_;
};

// For tests: keeps each call. context is -1 for the contents.
class RecordingHelpService : public HelpService {
public:
    struct Call {
        QString helpFile;
        int context;
    };
    void showContext(const QString& helpFile, int context) override { calls.push_back({helpFile, context}); }
    void showContents(const QString& helpFile) override { calls.push_back({helpFile, -1}); }
    std::vector<Call> calls;
};

} // namespace platform
