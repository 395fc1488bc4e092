#pragma once
// The start screen: sets the settings and help paths, shows the version and the
// feature lines, and hands over to the main window at once or when the user
// starts.

#include <QCursor>
#include <QWidget>
#include <array>

struct App;
class QCheckBox;
class QLabel;
class QPushButton;

class Plauk : public QWidget {
    Q_OBJECT
public:
    // Creates the start screen unseen and runs its load, which shows either the
    // main window or the start screen. programFolder: where the settings and help
    // files are; empty means the folder of the running program.
    explicit Plauk(App& app, const QString& programFolder = {}, QWidget* parent = nullptr);
    ~Plauk() override;

    // --- Controls -----------------------------------------------------------
    QWidget* Picture1 = nullptr;
    QLabel* Label2 = nullptr;       // the title
    QLabel* Label5 = nullptr;       // its shadow
    QPushButton* cmdStart = nullptr;
    QPushButton* Command1 = nullptr;
    std::array<QLabel*, 3> Image2{};
    std::array<QLabel*, 3> Label1{};
    QLabel* lblVersion = nullptr;
    QPushButton* cmdHelp = nullptr;
    QPushButton* cmdQuit = nullptr;
    QCheckBox* Nerodik = nullptr;
    QLabel* Label6 = nullptr;       // the web link
    QLabel* Label4 = nullptr;       // the bottom line, below the client area
    QCursor Image1;                 // source of the web link's pointer

    // --- Handlers -----------------------------------------------------------
    void Form_Load();
    void Form_KeyPress(QChar KeyAscii);
    void cmdStart_Click();
    void Command1_Click();
    void cmdHelp_Click();
    void cmdQuit_Click();
    void Label6_Click();
    void Label6_MouseMove();
    void Nerodik_Click();

    // Destroys the start screen (the main window's load does it); safe inside
    // one of its own handlers.
    void Form_Unload();

    // The bottom line shared with the About box.
    static QString bottomLine();
    // "Version <major>.<minor>".
    static QString versionText(int major, int minor);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void createControls();
    void showMain();

    App& app_;
    QString programFolder_;
    bool unloaded_ = false;
};
