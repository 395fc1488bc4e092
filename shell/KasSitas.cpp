/*
 * Shows the about box at a fixed size, with picture, version, description and an OK button placed
 * in twips. The constructor sets frame and colours, creates the controls and then runs Form_Load,
 * which fills in labels and so must come last. The dividing groove is no widget: createControls
 * stores its two lines and paintEvent draws them.
 */
#include "KasSitas.h"

#include "App.h"
#include "AppInfo.h"
#include "Artwork.h"
#include "ErrorReport.h"
#include "FixedDialogFrame.h"
#include "Plauk.h"
#include "Twips.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>

using platform::twips;
using platform::twipsRect;

KasSitas::KasSitas(App& app, QWidget* parent) : QDialog(parent), app_(app)
{
    setObjectName(QStringLiteral("KasSitas"));
    platform::setFixedDialogFrame(this, QSize(twips(7830), twips(3975)));
    setAutoFillBackground(true);
    // Starts from the current palette and replaces only the window colour, so the other roles keep
    // theirs.
    QPalette yellow = palette();
    yellow.setColor(QPalette::Window, QColor(255, 255, 204));
    setPalette(yellow);
    setWindowIcon(art::windowIcon());
    createControls();
    Form_Load();
}

QString KasSitas::description()
{
    return QStringLiteral(
        "Improve your Betting Strategy and Money Management by using the marking card to "
        "practise the trend spotting skills that are necessary for successful baccarat. At "
        "the same time have some fun revealing the face of the cards as done in the casinos. "
        "Please spend some time reading the HELP screens for the many other features of "
        "Orvale Baccarat.");
}

QString KasSitas::versionText(int major, int minor, int revision)
{
    // Two blanks follow the word, and the dots are spaced: 2, 0 and 14 give "Version  2 . 0 . 14".
    return QStringLiteral("Version  %1 . %2 . %3").arg(major).arg(minor).arg(revision);
}

void KasSitas::createControls()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(twipsRect(360, 90, 2700, 2700));
    Image1->setPixmap(art::programPicture());

    lblVersion = new QLabel(this);
    lblVersion->setObjectName(QStringLiteral("lblVersion"));
    lblVersion->setGeometry(twipsRect(4140, 60, 2655, 285));
    lblVersion->setFont(art::font(QStringLiteral("Arial"), 12, true));

    lblDescription = new QLabel(description(), this);
    lblDescription->setObjectName(QStringLiteral("lblDescription"));
    lblDescription->setGeometry(twipsRect(3390, 390, 4245, 2160));
    lblDescription->setFont(art::font(QStringLiteral("MS Sans Serif"), 9.75));
    lblDescription->setWordWrap(true);
    lblDescription->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // A grey line with a white one 15 twips below it, one pixel at 96 dots per inch, reads as an
    // engraved groove.
    Line1[1] = {QPoint(90, 2955), QPoint(7650, 2955), QColor(128, 128, 128)};
    Line1[0] = {QPoint(105, 2970), QPoint(7680, 2970), QColor(255, 255, 255)};

    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setGeometry(twipsRect(5520, 3330, 1260, 345));
    // Enter presses this button; Escape closes the dialog through QDialog itself.
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &KasSitas::cmdOK_Click);

    // Lies below the client area, so it is not seen.
    Label3 = new QLabel(this);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setGeometry(twipsRect(60, 4410, 5850, 315));
}

void KasSitas::Form_Load()
{
    platform::withErrorReport(app_, QStringLiteral("KasSitas_Form_Load"), [&] {
        setWindowTitle(QStringLiteral("About ") + platform::programTitle());
        lblVersion->setText(versionText(platform::versionMajor(), platform::versionMinor(),
                                        platform::versionRevision()));
        setWindowTitle(QStringLiteral("About ") + platform::programTitle()
                       + QStringLiteral(" - practice table"));
        Label3->setText(Plauk::bottomLine());
    });
}

void KasSitas::cmdOK_Click() { accept(); }

void KasSitas::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    QPainter painter(this);
    // Grey first, then white, so white stays on top should rounding bring both onto the same row.
    for (int i : {1, 0}) {
        painter.setPen(QPen(Line1[i].colour, 1));
        painter.drawLine(QPoint(twips(Line1[i].from.x()), twips(Line1[i].from.y())),
                         QPoint(twips(Line1[i].to.x()), twips(Line1[i].to.y())));
    }
}
