#pragma once
// The program's context: the state, the platform services and the one
// instance of each window kind. main() builds it; the shell's windows get it
// by reference, the windows below only the parts they need. It owns every
// window: the main window and the start screen, and through them and the
// record windows all the others.

#include "Context.h"
#include "RecordWindows.h"

#include <QPointer>

class BaccTable;
class MDIForm1;
class Plauk;
struct App;

// The record windows' way to the main window and the table above them.
class ShellHost : public records::Host {
public:
    explicit ShellHost(App& app) : app_(app) {}

    QWidget* mainWindow() const override;
    QMdiSubWindow* addToMainArea(QWidget* window) override;
    void toolWindowClosed(records::ToolWindowKind window) override;
    void stakeChanged(int seat) override;
    void statisticsReset(int seat) override;

private:
    App& app_;
};

struct App : platform::Context {
    App(engine::GameState& g, platform::MessageService& messages, platform::ErrorReporter& errors,
        platform::HelpService& help, platform::UrlOpener& urls);
    ~App();
    App(const App&) = delete;
    App& operator=(const App&) = delete;

    // One instance per window kind; null while the window does not exist.
    QPointer<Plauk> plauk;
    QPointer<MDIForm1> mdiForm1;
    QPointer<BaccTable> baccTable;

    ShellHost host{*this};
    records::RecordWindows records{*this, host};
};
