#pragma once
// The About box: the program's picture, its full version and what it is for.

#include <QColor>
#include <QDialog>
#include <QPoint>
#include <array>

struct App;
class QLabel;
class QPushButton;

class KasSitas : public QDialog {
    Q_OBJECT
public:
    // Builds the dialog and runs its load.
    explicit KasSitas(App& app, QWidget* parent = nullptr);

    struct Line {
        QPoint from;  // twips
        QPoint to;
        QColor colour;
    };

    QLabel* Image1 = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblDescription = nullptr;
    std::array<Line, 2> Line1{};  // 0 the white, 1 the grey half of the etched rule
    QPushButton* cmdOK = nullptr;
    QLabel* Label3 = nullptr;

    void Form_Load();
    void cmdOK_Click();

    static QString description();
    // "Version  <major> . <minor> . <revision>".
    static QString versionText(int major, int minor, int revision);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();

    App& app_;
};
