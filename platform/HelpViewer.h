#pragma once
// The help window: one HTML document in a browser pane, opened at an anchor.

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace platform {

class MessageService;

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(MessageService& messages, QWidget* parent = nullptr);

    // Loads helpFile afresh and shows it at anchor (the top when the anchor is
    // not in it). False, after telling the user, when the file cannot be read.
    bool open(const QString& helpFile, const QString& anchor);

    QTextBrowser* browser() const { return browser_; }
    QString file() const { return file_; }
    QString anchor() const { return anchor_; }

    static QString windowTitleText();
    static QString unreadableText(const QString& helpFile);

private:
    MessageService& messages_;
    QTextBrowser* browser_;
    QString file_;
    QString anchor_;
};

} // namespace platform
