/*
 * Builds the start screen's controls in code, then decides at load whether to show it or go
 * straight to the main window. The constructor registers the window in app_.plauk, creates the
 * controls and runs Form_Load, in that order, because Form_Load fills in labels and may already
 * open the main window. From then on an event filter on the window and its controls turns keys and
 * link clicks into handler calls, while the buttons use signals. Form_Unload retires the window,
 * and its unloaded_ flag keeps later events and a second unload from acting.
 */
#include "Plauk.h"

#include "App.h"
#include "AppInfo.h"
#include "Artwork.h"
#include "DisplayUrl.h"
#include "Engine.h"
#include "ErrorReport.h"
#include "FixedDialogFrame.h"
#include "GameState.h"
#include "HelpService.h"
#include "MDIForm1.h"
#include "ProgramEnd.h"
#include "SettingsKeys.h"
#include "Twips.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QUrl>

using platform::twipsRect;

namespace {

// Both sizes are in twips and go through platform::twips before use. Picture1 is 5655 high against
// 5190 here, so its lowest strip falls outside the client area.
constexpr int kClientWidth = 8685;
constexpr int kClientHeight = 5190;
const QColor kLightYellow(255, 255, 192);

// The transparent background lets Picture1's yellow show through. Each arg call fills the lowest
// marker left, so "QLabel" with (0, 0, 192) ends as "QLabel { color: rgb(0, 0, 192); background:
// transparent; }".
QString colourStyle(const char* widget, const QColor& colour)
{
    return QStringLiteral("%1 { color: rgb(%2, %3, %4); background: transparent; }")
        .arg(QLatin1String(widget))
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue());
}

// The border comes from lighter(140), which multiplies the HSV value by 1.4: grey 128 becomes
// about 179. Pure red is already at full value, so it loses saturation instead and becomes about
// (255, 102, 102).
QString buttonStyle(const QColor& face)
{
    return QStringLiteral(
               "QPushButton { background-color: rgb(%1, %2, %3); color: black;"
               " border: 2px outset rgb(%4, %5, %6); border-radius: 3px; }"
               "QPushButton:pressed { border-style: inset; }"
               "QPushButton:focus { border-color: rgb(0, 0, 128); }")
        .arg(face.red())
        .arg(face.green())
        .arg(face.blue())
        .arg(face.lighter(140).red())
        .arg(face.lighter(140).green())
        .arg(face.lighter(140).blue());
}

} // namespace

Plauk::Plauk(App& app, const QString& programFolder, QWidget* parent)
    : QWidget(parent, Qt::Window),
      app_(app),
      programFolder_(programFolder.isEmpty() ? platform::programFolder() : programFolder)
{
    // Registered before Form_Load runs, since that can open the main window from inside this
    // constructor, and Form_Unload may then have to clear the pointer.
    app_.plauk = this;
    setObjectName(QStringLiteral("Plauk"));
    platform::setFixedDialogFrame(this, QSize(platform::twips(kClientWidth), platform::twips(kClientHeight)));
    setWindowIcon(art::windowIcon());
    createControls();
    Form_Load();
}

Plauk::~Plauk()
{
    // Form_Unload may have cleared the pointer already, and another start screen may have taken
    // the place since; only this window's own entry is removed.
    if (app_.plauk == this)
        app_.plauk = nullptr;
}

QString Plauk::bottomLine()
{
    return QStringLiteral("Orvale Baccarat - a punto banco practice table. No money is ever at risk.");
}

QString Plauk::versionText(int major, int minor)
{
    return QStringLiteral("Version %1.%2").arg(major).arg(minor);
}

void Plauk::createControls()
{
    Picture1 = new QWidget(this);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setGeometry(twipsRect(0, 0, 8685, 5655));
    Picture1->setAutoFillBackground(true);
    QPalette yellow = Picture1->palette();
    yellow.setColor(QPalette::Window, kLightYellow);
    Picture1->setPalette(yellow);

    auto label = [this](const char* name, const QString& text, const QRect& place) {
        auto* l = new QLabel(text, Picture1);
        l->setObjectName(QLatin1String(name));
        l->setGeometry(place);
        return l;
    };

    // The shadow first, so that the title stands over it.
    Label5 = label("Label5", QStringLiteral("Orvale Baccarat"), twipsRect(2400, 60, 4935, 705));
    Label5->setFont(art::font(QStringLiteral("Arial"), 27.75, true));
    Label5->setStyleSheet(colourStyle("QLabel", QColor(128, 128, 128)));
    // The title sits 30 twips left of and above its grey copy, which gives the shadow effect.
    Label2 = label("Label2", QStringLiteral("Orvale Baccarat"), twipsRect(2370, 30, 5925, 705));
    Label2->setFont(art::font(QStringLiteral("Arial"), 27.75, true));
    Label2->setStyleSheet(colourStyle("QLabel", QColor(0, 0, 192)));

    // Command1 lies under the picture button and is never shown.
    Command1 = new QPushButton(QStringLiteral("&Start"), Picture1);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command1->setGeometry(twipsRect(450, 1080, 2685, 2475));
    Command1->setVisible(false);

    cmdStart = new QPushButton(Picture1);
    cmdStart->setObjectName(QStringLiteral("cmdStart"));
    cmdStart->setGeometry(twipsRect(420, 945, 2745, 2715));
    const QPixmap start = art::startPicture();
    cmdStart->setIcon(QIcon(start));
    // Without a picture the icon size falls back to the button's size less 8 pixels each way, so
    // the geometry has to be set before this line.
    cmdStart->setIconSize(start.isNull() ? cmdStart->size() - QSize(8, 8) : start.size());
    cmdStart->setToolTip(QStringLiteral("Click to START Orvale Baccarat"));
    cmdStart->setStyleSheet(QStringLiteral(
        "QPushButton { background: transparent; border: 2px solid transparent; border-radius: 6px; }"
        "QPushButton:hover { border-color: rgb(0, 0, 192); }"
        "QPushButton:focus { border: 2px dotted rgb(0, 0, 192); }"
        "QPushButton:pressed { padding-top: 3px; padding-left: 3px; }"));

    static constexpr std::array<const char*, 3> kFeatures = {
        "Learn how Baccarat is played",
        "Try BETTING STRATEGIES and MONEY MANAGEMENT without risking money",
        "Many other features to make you a pro",
    };
    static constexpr std::array<int, 3> kFeatureWidths = {4395, 4665, 4695};
    static constexpr std::array<int, 3> kFeatureHeights = {330, 600, 360};
    const QPixmap bullet = art::bullet();
    // Only contents and sizes are set here; Form_Load moves each bullet and its line into place.
    for (int i = 0; i < 3; ++i) {
        Image2[i] = new QLabel(Picture1);
        Image2[i]->setObjectName(QStringLiteral("Image2_%1").arg(i));
        Image2[i]->setPixmap(bullet);
        Image2[i]->resize(bullet.isNull() ? QSize(16, 16) : bullet.size());

        Label1[i] = new QLabel(QLatin1String(kFeatures[i]), Picture1);
        Label1[i]->setObjectName(QStringLiteral("Label1_%1").arg(i));
        Label1[i]->resize(platform::twips(kFeatureWidths[i]), platform::twips(kFeatureHeights[i]));
        Label1[i]->setFont(art::font(QStringLiteral("Arial"), 11.25, true));
        Label1[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Only the middle line wraps; its label is 600 twips high against 330 and 360 for the
        // others, to leave room for a second row.
        Label1[i]->setWordWrap(i == 1);
        Label1[i]->setStyleSheet(colourStyle("QLabel", Qt::black));
    }

    lblVersion = label("lblVersion", QStringLiteral("Version"), twipsRect(5520, 3915, 1695, 240));
    lblVersion->setFont(art::font(QStringLiteral("Arial"), 9.75, true));

    cmdHelp = new QPushButton(QStringLiteral("&HELP"), Picture1);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    cmdHelp->setGeometry(twipsRect(5430, 4230, 1605, 525));
    cmdHelp->setFont(art::font(QStringLiteral("Arial"), 12, true));
    cmdHelp->setStyleSheet(buttonStyle(QColor(255, 0, 0)));

    cmdQuit = new QPushButton(QStringLiteral("&Exit"), Picture1);
    cmdQuit->setObjectName(QStringLiteral("cmdQuit"));
    cmdQuit->setGeometry(twipsRect(7140, 4230, 1125, 525));
    cmdQuit->setFont(art::font(QStringLiteral("Arial"), 12, true));
    cmdQuit->setStyleSheet(buttonStyle(QColor(128, 128, 128)));

    Nerodik = new QCheckBox(QStringLiteral("Do not show this screen again"), Picture1);
    Nerodik->setObjectName(QStringLiteral("Nerodik"));
    Nerodik->setGeometry(twipsRect(255, 4350, 3300, 315));
    Nerodik->setFont(art::font(QStringLiteral("Arial"), 9.75, true));
    // A button fills with the button colour unless told otherwise.
    Nerodik->setAutoFillBackground(true);
    Nerodik->setPalette(yellow);
    Nerodik->setBackgroundRole(QPalette::Window);
    // Stays hidden until Form_Load has found that the start screen is to be shown at all.
    Nerodik->setVisible(false);

    const QString host = QUrl(platform::homePage()).host().toUpper();
    Label6 = label("Label6", host, twipsRect(5460, 4890, 2355, 285));
    QFont link = art::font(QStringLiteral("Arial"), 8.25, true);
    link.setUnderline(true);
    Label6->setFont(link);
    Label6->setAlignment(Qt::AlignCenter);
    Label6->setStyleSheet(colourStyle("QLabel", QColor(0, 0, 192)));
    // Without tracking, Qt sends mouse moves only while a button is held, and the pointer would
    // not change on a plain hover.
    Label6->setMouseTracking(true);

    Label4 = label("Label4", QString(), twipsRect(60, 5370, 5295, 195));
    Label4->setFont(art::font(QStringLiteral("Arial"), 8.25));

    Image1 = QCursor(Qt::PointingHandCursor);

    // Tab order: the picture button first.
    setTabOrder(cmdStart, cmdHelp);
    setTabOrder(cmdHelp, cmdQuit);
    setTabOrder(cmdQuit, Nerodik);

    connect(cmdStart, &QPushButton::clicked, this, &Plauk::cmdStart_Click);
    connect(Command1, &QPushButton::clicked, this, &Plauk::Command1_Click);
    connect(cmdHelp, &QPushButton::clicked, this, &Plauk::cmdHelp_Click);
    connect(cmdQuit, &QPushButton::clicked, this, &Plauk::cmdQuit_Click);
    connect(Nerodik, &QCheckBox::clicked, this, &Plauk::Nerodik_Click);

    // The window sees every key before its controls.
    installEventFilter(this);
    // The search is recursive, so it reaches the controls inside Picture1. It must stay after the
    // last control is created: one added later would get no filter.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

void Plauk::Form_Load()
{
    platform::withErrorReport(app_, QStringLiteral("Plauk_Form_Load"), [&] {
        engine::GameState& g = app_.g;
        const QString& folder = programFolder_;
        // Both paths go into the shared game state first, because the settings read below is
        // handed that state but no path of its own.
        g.gIniFile = (folder + QStringLiteral("/BACCARAT.INI")).toStdString();
        g.gHelpFile = (folder + QStringLiteral("/BACCARAT.HLP")).toStdString();

        lblVersion->setText(versionText(platform::versionMajor(), platform::versionMinor()));

        Label4->setText(bottomLine());
        setWindowTitle(QStringLiteral("Orvale Baccarat - Welcome"));

        static constexpr std::array<int, 3> kBulletTops = {960, 1548, 2136};
        static constexpr std::array<int, 3> kLineTops = {990, 1485, 2175};
        for (int i = 0; i < 3; ++i) {
            Image2[i]->move(platform::twips(3480), platform::twips(kBulletTops[i]));
            Label1[i]->move(platform::twips(3885), platform::twips(kLineTops[i]));
        }

        // When the setting is on, the main window opens and the start screen is never shown. The
        // return leaves only the lambda, but nothing follows it in Form_Load.
        if (engine::readOne(engine::fncGetPrivateProfileString(g, engine::settings::kMisc, engine::settings::kNerodik))) {
            showMain();
            return;
        }
        Nerodik->setVisible(true);
        // Subtracting the window's own centre turns the screen's centre into a top-left corner: a
        // 1920 by 1040 area at the origin and a 600 by 400 window give (959, 519) - (299, 199) =
        // (660, 320). With no screen the position is left alone.
        if (const QScreen* screen = QGuiApplication::primaryScreen())
            move(screen->availableGeometry().center() - rect().center());
        show();
        activateWindow();
        // With the focus on the picture button, the space bar starts the game at once.
        cmdStart->setFocus(Qt::OtherFocusReason);
    });
}

// Takes the typed character, not a key code, so both cases are tested. Other characters do nothing
// here, and eventFilter passes them on to the control. A new letter must also be added to the list
// in eventFilter.
void Plauk::Form_KeyPress(QChar KeyAscii)
{
    platform::withErrorReport(app_, QStringLiteral("Plauk_Form_KeyPress"), [&] {
        if (KeyAscii == u'S' || KeyAscii == u's')
            showMain();
        if (KeyAscii == u'E' || KeyAscii == u'e') {
            // Members can still be used after this call, since Form_Unload only schedules the
            // deletion.
            Form_Unload();
            shell::endProgram();
        }
        if (KeyAscii == u'H' || KeyAscii == u'h')
            cmdHelp_Click();
    });
}

void Plauk::cmdStart_Click() { showMain(); }

void Plauk::Command1_Click() { showMain(); }

void Plauk::cmdHelp_Click()
{
    app_.help.showContext(QString::fromStdString(app_.g.gHelpFile), 1);
}

// Retires the start screen first, then closes the main window if there is one; only without one
// does it end the program directly.
void Plauk::cmdQuit_Click()
{
    Form_Unload();
    if (app_.mdiForm1)
        app_.mdiForm1->close();
    else
        shell::endProgram();
}

void Plauk::Label6_Click() { platform::DisplayURL(app_, platform::homePage()); }

void Plauk::Label6_MouseMove() { Label6->setCursor(Image1); }

// The clicked signal arrives after the box has changed, so isChecked gives the new state. It is
// written at once, and Form_Load reads the same key at the next start.
void Plauk::Nerodik_Click()
{
    engine::prcWritePrivateProfileString(app_.g, engine::settings::kMisc, engine::settings::kNerodik,
                                         engine::switchText(Nerodik->isChecked()));
}

void Plauk::showMain() { showMainWindow(app_); }

// Can be called repeatedly; calls after the first return at once. The window must have been
// created with new, because deleteLater deletes it once control is back in the event loop.
void Plauk::Form_Unload()
{
    if (unloaded_)
        return;
    unloaded_ = true;
    // Cleared now and not left to the destructor, so that no one finds a window that is only
    // waiting for deletion.
    if (app_.plauk == this)
        app_.plauk = nullptr;
    hide();
    // Unloading can come from inside one of this window's own handlers.
    deleteLater();
}

bool Plauk::eventFilter(QObject* watched, QEvent* event)
{
    // Events can still arrive between Form_Unload and the actual deletion; they no longer reach
    // the handlers.
    if (unloaded_)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        // Combinations such as Alt+H are left to Qt, which uses them for the buttons' underlined
        // letters. Shift is not in the mask, so a capital S still counts.
        if (key->modifiers() & (Qt::AltModifier | Qt::ControlModifier | Qt::MetaModifier))
            break;
        const QString text = key->text();
        // Keys such as the arrows carry no text, and front needs a non-empty string.
        if (!text.isEmpty()) {
            const QChar typed = text.front();
            const bool ours = QStringLiteral("SsEeHh").contains(typed);
            Form_KeyPress(typed);
            // A handled letter stops here. Otherwise the focused control would get it too, and if
            // it ignored the key, the parent's filter would run the same handler again. The
            // unloaded_ test also stops a key whose handler has just retired the window.
            if (ours || unloaded_)
                return true;
        }
        break;
    }
    case QEvent::MouseButtonRelease:
        // The label has no click signal of its own, so a left button release on it stands in for
        // one.
        if (watched == Label6 && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            Label6_Click();
            return true;
        }
        break;
    case QEvent::MouseMove:
        if (watched == Label6)
            Label6_MouseMove();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

void Plauk::closeEvent(QCloseEvent* event)
{
    // The close box with no main window behind it ends the program, as Exit does.
    QWidget::closeEvent(event);
    // The flag keeps a close that follows Form_Unload from ending the program a second time.
    if (!unloaded_ && !app_.mdiForm1) {
        Form_Unload();
        shell::endProgram();
    }
}
