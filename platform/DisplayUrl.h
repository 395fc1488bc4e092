#pragma once
// Opening a web address in the user's browser.

#include <QString>
#include <vector>

namespace platform {

struct Context;

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // Returns the shell-style result: above 32 on success, else an error code
    // (0 out of resources, 2 file not found, 31 no association, ...).
    virtual int open(const QString& url) = 0;
};

// Opens http and https addresses with the desktop's browser: 33 when the
// browser was started, 2 for an address it will not open, 31 when no browser
// can be started.
class QtUrlOpener : public UrlOpener {
public:
    int open(const QString& url) override;
};

// For tests: records the addresses and answers a scripted code.
class RecordingUrlOpener : public UrlOpener {
public:
    int open(const QString& url) override { opened.push_back(url); return result; }
    int result = 33;
    std::vector<QString> opened;
};

// The message shown for a failure code (empty for success).
QString displayUrlMessage(int code);

// Opens url in the browser; a failure is reported in a message box (OK
// button, no icon) titled title.
void DisplayURL(Context& context, const QString& url, const QString& title = QStringLiteral("Orvale Baccarat"));

} // namespace platform
