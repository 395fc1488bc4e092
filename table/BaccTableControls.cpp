// The table window's controls, each at its laid-out place.

#include "BaccTable.h"

#include "Shape.h"
#include "TableLayout.h"

#include "Artwork.h"
#include "Currency.h"
#include "MaskedEdit.h"
#include "PreciseTimer.h"
#include "Twips.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

using platform::twipsRect;

using namespace table::layout;

namespace {

QString colourStyle(const QColor& text, const QColor& back = QColor())
{
    // An invalid colour, the default for back, stands for no background and lets the table show
    // through. Red on rgb(0, 64, 0) gives "color: #ff0000; background-color: #004000;".
    QString style = QStringLiteral("color: %1;").arg(text.name());
    style += back.isValid() ? QStringLiteral(" background-color: %1;").arg(back.name())
                            : QStringLiteral(" background: transparent;");
    return style;
}

} // namespace

// --- One bet's controls ----------------------------------------------------------

platform::MaskedEdit* TableControls::betBox(engine::Bet bet, int seat) const
{
    // The null after the switch is reached only by a value outside these three cases. Callers such
    // as showBetUnits use the result unchecked, so a new bet needs a case here and in
    // betValueLabel before it joins the list of bets.
    switch (bet) {
    case engine::Bet::Tie: return txtTieBet[seat];
    case engine::Bet::Banker: return txtBankerBet[seat];
    case engine::Bet::Player: return txtPlayerBet[seat];
    }
    return nullptr;
}

QLabel* TableControls::betValueLabel(engine::Bet bet, int seat) const
{
    switch (bet) {
    case engine::Bet::Tie: return txtTieBetValue[seat];
    case engine::Bet::Banker: return txtBankerBetValue[seat];
    case engine::Bet::Player: return txtPlayerBetValue[seat];
    }
    return nullptr;
}

std::vector<QLabel*> TableControls::seatChips(int seat) const
{
    // The labels are stored by bet, then chip size, then seat, so the seat is picked at the
    // innermost level. The list holds plain pointers; the labels still belong to the table.
    std::vector<QLabel*> chips;
    for (const auto& betChips : lblBetInc)
        for (const SeatArray<QLabel>& chip : betChips)
            chips.push_back(chip[seat]);
    return chips;
}

std::vector<QLabel*> TableControls::seatResultLabels(int seat) const
{
    // The seat's WIN labels for all bets come first, then its LOSE labels, both in bet order.
    std::vector<QLabel*> labels;
    for (const auto* results : {&lblWin, &lblLose})
        for (const SeatArray<QLabel>& label : *results)
            labels.push_back(label[seat]);
    return labels;
}

// --- Controls ------------------------------------------------------------------
//
// Creation order is stacking order: shapes and labels lie on the table itself,
// beneath the card pictures, and the card backs lie above everything of a
// card place; buttons and entry boxes come last.

void BaccTable::createControls()
{
    QPalette ground = palette();
    ground.setColor(QPalette::Window, QColor(156, 156, 99));
    setPalette(ground);
    setAutoFillBackground(true);
    resize(platform::twips(kClientWidth), platform::twips(kClientHeight));

    // Slot 0 stays empty so that a card number is its own index: card 52 is ImageList1[52]. The
    // back takes the last slot, so kCardBackPicture must be above 52, or the resize would be too
    // small or the back would replace a face.
    ImageList1.resize(kCardBackPicture + 1);
    for (int n = 1; n <= 52; ++n)
        ImageList1[n] = art::cardFace(n);
    ImageList1[kCardBackPicture] = art::cardBack();
    Image1 = {art::handCursor(0), art::handCursor(1)};

    createResultLabels();
    createBetArea();
    createCardPlaces();

    // The notch: Shuffle and Deal buttons, hands at a time, banners, shoe.
    lblShuffleInProgress[1] = new QLabel(QStringLiteral("SHUFFLE IN PROGRESS PLEASE WAIT"), this);
    // Banner 1 is the shadow of banner 0 and is created first so that it lies beneath. Centred in
    // their boxes, the texts stand at 3910 + 3135 / 2 = 5477.5 and 3900 + 3105 / 2 = 5452.5, so
    // the grey one is 25 twips to the right and, with tops of 55 and 30, 25 twips lower. Both must
    // be shown and hidden together.
    lblShuffleInProgress[1]->setGeometry(twipsRect(3910, 55, 3135, 585));
    lblShuffleInProgress[0] = new QLabel(QStringLiteral("SHUFFLE IN PROGRESS PLEASE WAIT"), this);
    lblShuffleInProgress[0]->setGeometry(twipsRect(3900, 30, 3105, 585));
    for (int i = 0; i < 2; ++i) {
        QLabel* banner = lblShuffleInProgress[i];
        banner->setFont(art::font(QStringLiteral("Arial Black"), 12));
        banner->setAlignment(Qt::AlignCenter);
        banner->setWordWrap(true);
        banner->setStyleSheet(colourStyle(i == 0 ? QColor(192, 0, 0) : QColor(64, 64, 64)));
        banner->hide();
    }

    FormEndofShoe = new QLabel(QStringLiteral("END OF SHOE"), this);
    FormEndofShoe->setGeometry(twipsRect(4290, 90, 2325, 375));
    FormLastHand = new QLabel(QStringLiteral("LAST HAND"), this);
    FormLastHand->setGeometry(twipsRect(4470, 600, 1845, 375));
    for (QLabel* banner : {FormEndofShoe, FormLastHand}) {
        banner->setFont(art::font(QStringLiteral("Arial"), 12, true));
        banner->setAlignment(Qt::AlignCenter);
        // Given a background colour as well, these banners are opaque and cover whatever lies
        // beneath them, unlike the shuffle banners.
        banner->setStyleSheet(colourStyle(Qt::white, Qt::black));
        banner->hide();
    }

    fraShoeNumber = new QFrame(this);
    fraShoeNumber->setGeometry(twipsRect(3705, 1240, 3315, 300));
    fraShoeNumber->setFrameShape(QFrame::NoFrame);
    fraShoeNumber->setStyleSheet(QStringLiteral("background-color: rgb(0, 64, 0);"));
    // The caption and the numbers are children of the frame, so their places count from its
    // corner, and showing or hiding the frame takes them along.
    lblShoeNumber = new QLabel(QStringLiteral("SHOE"), fraShoeNumber);
    lblShoeNumber->setGeometry(twipsRect(60, 0, 780, 300));
    lblShoeNumber->setFont(art::font(QStringLiteral("Arial"), 9, true));
    lblShoeNumber->setAlignment(Qt::AlignVCenter | Qt::AlignLeft);
    lblShoeNumber->setStyleSheet(colourStyle(QColor(128, 255, 128)));
    // The numbers are 255 wide and at least 270 apart, so their click areas do not overlap. The
    // last ends at 3045 + 255 = 3300, just inside the frame's 3315.
    constexpr std::array<int, 9> kShoeLabelLeft{870, 1140, 1410, 1680, 1965, 2235, 2505, 2775, 3045};
    for (int i = 0; i < 9; ++i) {
        auto* label = new QLabel(QString::number(i + 1), fraShoeNumber);
        // The label is taller than its frame of 300 and starts above it, which puts its middle at
        // -52 + 405 / 2 = 150.5, level with the frame's middle. The frame clips the rest.
        label->setGeometry(twipsRect(kShoeLabelLeft[i], -52, 255, 405));
        label->setFont(art::font(QStringLiteral("Arial"), 9, true));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(colourStyle(QColor(255, 0, 0), QColor(0, 64, 0)));
        label->setToolTip(QStringLiteral("Click to select a shoe"));
        // The index is one less than the number shown: lblShoe1to9[0] reads 1.
        lblShoe1to9[i] = label;
    }
    fraShoeNumber->hide();

    prgShoe = new QProgressBar(this);
    // The bar has the frame's left edge and width and starts 5 twips below it, since the frame
    // ends at 1240 + 300 = 1540. The range below holds until setShoeProgressMaximum sets another.
    prgShoe->setGeometry(twipsRect(3705, 1545, 3315, 150));
    prgShoe->setTextVisible(false);
    prgShoe->setRange(0, 100);
    prgShoe->setValue(0);
    prgShoe->hide();

    maisyk = new QPushButton(this);
    maisyk->setGeometry(twipsRect(60, 60, 705, 315));
    maisyk->hide();

    duokkortos[0] = new QPushButton(this);
    // Deal ends at 3960 + 1125 = 5085, exactly where the box for hands at a time begins. That box
    // ends at 5520, and the three fixed buttons follow from 5535, each 405 wide and 405 after the
    // last. Widening one control means moving those to its right.
    duokkortos[0]->setGeometry(twipsRect(3960, 120, 1125, 390));
    constexpr std::array<int, 3> kDealLeft{5535, 5940, 6345};
    for (int i = 1; i < 4; ++i) {
        duokkortos[i] = new QPushButton(this);
        duokkortos[i]->setGeometry(twipsRect(kDealLeft[i - 1], 120, 405, 390));
    }
    for (QPushButton* button : {maisyk, duokkortos[0], duokkortos[1], duokkortos[2], duokkortos[3]}) {
        button->setFont(art::font(QStringLiteral("MS Sans Serif"), 8.25, true));
        // The buttons take the focus on a mouse press, so an entry box loses it before the click
        // arrives on release. The captions are set later, in Form_Load.
        button->setFocusPolicy(Qt::StrongFocus);
        button->hide();
    }

    mskHandsAtaTime = new platform::MaskedEdit(QStringLiteral("99"), this);
    mskHandsAtaTime->setGeometry(twipsRect(5085, 120, 435, 375));
    // The mask limits the entry to two digits, not to the range named here: 95 fits the mask as
    // well.
    mskHandsAtaTime->setToolTip(QStringLiteral("Enter Between 1 and 90"));
    mskHandsAtaTime->setAlignment(Qt::AlignCenter);
    mskHandsAtaTime->setDigits(QStringLiteral("1"));
    mskHandsAtaTime->hide();
    // Its caption shows only with the box. It stands in the olive left of the
    // LAST HAND banner, which would cover it under the box, and is set like
    // "Chip Value": the small light face the olive swallows cannot be read.
    lblHandsAtaTime = new QLabel(QStringLiteral("Hands at A Time"), this);
    lblHandsAtaTime->setGeometry(twipsRect(3720, 555, 735, 390));
    lblHandsAtaTime->setFont(art::font(QStringLiteral("Arial"), 8.25, true));
    lblHandsAtaTime->setWordWrap(true);
    lblHandsAtaTime->setAlignment(Qt::AlignCenter);
    lblHandsAtaTime->setStyleSheet(colourStyle(QColor(255, 255, 192)));
    lblHandsAtaTime->hide();

    // The focus holder: takes the focus during a hand, out of sight.
    txtsetfocus = new QLineEdit(this);
    // Placed from -40 to -30 in both directions, it lies wholly outside the table. It is moved
    // away rather than hidden because Qt gives no focus to a hidden widget.
    txtsetfocus->setGeometry(-40, -40, 10, 10);

    Timer1 = platform::newPreciseTimer(500, this);

    // This must stay last: it installs the event filter on the chips and boxes, and the filter
    // also uses lblHandsAtaTime, so all of them have to exist.
    connectControls();
}

void BaccTable::createResultLabels()
{
    // Shadows of the seats' money labels, and the totals areas.
    constexpr std::array<std::array<int, 2>, 4> kShadowAt{{{4140, 4050}, {4140, 4380}, {5520, 4050}, {5520, 4380}}};
    // Each shadow has the size of its money label and stands 30 twips to the right and below: the
    // label at 4110, 4020 has its shadow at 4140, 4050. The labels are made in createBetArea with
    // the same numbers, so a move there needs the same move here.
    for (int i = 0; i < 4; ++i) {
        Shape3[i] = new Shape(this);
        Shape3[i]->setGeometry(twipsRect(kShadowAt[i][0], kShadowAt[i][1], 1095, 255));
        Shape3[i]->setFillColor(Qt::black);
    }
    constexpr std::array<int, 2> kDealBgLeft{840, 7350};
    const std::array<QColor, 2> kDealBgFill{QColor(255, 64, 64), QColor(0, 0, 255)};
    for (int i = 0; i < 2; ++i) {
        shpCardDealBG[i] = new Shape(this);
        shpCardDealBG[i]->setGeometry(twipsRect(kDealBgLeft[i], 630, 2565, 3675));
        shpCardDealBG[i]->setRounded(true);
        shpCardDealBG[i]->setBorderWidth(3);
        shpCardDealBG[i]->setFillColor(kDealBgFill[i]);
        shpCardDealBG[i]->setBorderColor(kDealBgFill[i]);
        shpCardDealBG[i]->setBackOpaque(false);
        shpCardDealBG[i]->hide();
    }

    auto learnPanel = [this](int left) {
        auto* panel = new Shape(this);
        panel->setGeometry(twipsRect(left, 4260, 3045, 615));
        panel->setRounded(true);
        panel->setFillColor(QColor(0, 64, 0));
        panel->setBorderColor(QColor(128, 255, 128));
        panel->setBorderWidth(1);
        panel->hide();
        return panel;
    };
    shpCardNeedP = learnPanel(600);
    shpCardNeedB = learnPanel(7110);
    auto learnLabel = [this](int left) {
        auto* label = new QLabel(this);
        // The label covers exactly the rectangle of its panel and has a transparent background.
        // Both panels are made before the labels, so the text lies on the panel, and
        // clearLearnAdvice can hide the text and leave the panel.
        label->setGeometry(twipsRect(left, 4260, 3045, 615));
        label->setFont(art::font(QStringLiteral("Arial"), 8, true));
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(colourStyle(Qt::white));
        label->hide();
        return label;
    };
    lblCardNeedP = learnLabel(600);
    lblCardNeedB = learnLabel(7110);

    // Fixed labels on place 5 of the band.
    auto fixedLabel = [this](const QString& caption, QRect at, const QColor& colour, const QFont& font) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(at);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(colourStyle(colour));
        // Not hidden before it is returned, unlike what the other makers in this method build:
        // these captions are on show whenever the table is.
        return label;
    };
    const QColor tieText(192, 192, 0);
    Label3 = fixedLabel(QStringLiteral("TIE"), twipsRect(6960, 2040, 555, 465), tieText,
                        art::font(QStringLiteral("Arial Black"), 12));
    Label8 = fixedLabel(QStringLiteral("Pays 8 To 1"), twipsRect(6870, 2370, 1005, 315), tieText,
                        art::font(QStringLiteral("Arial"), 8, true));
    Label5 = fixedLabel(QStringLiteral("BANKER"), twipsRect(6840, 2820, 1425, 405), Qt::white,
                        art::font(QStringLiteral("Arial Black"), 12));
    Label4 = fixedLabel(QStringLiteral("PLAYER"), twipsRect(6840, 3450, 1305, 405), Qt::white,
                        art::font(QStringLiteral("Arial Black"), 12));

    // Totals areas: side names and totals, coloured by prcSetCardBG.
    Label1 = new QLabel(QStringLiteral("PLAYER"), this);
    Label1->setGeometry(twipsRect(960, 720, 1620, 435));
    Label2 = new QLabel(QStringLiteral("BANKER"), this);
    Label2->setGeometry(twipsRect(7470, 720, 1620, 435));
    PTotal = new QLabel(QStringLiteral("0"), this);
    PTotal->setGeometry(twipsRect(2640, 720, 405, 435));
    BTotal = new QLabel(QStringLiteral("0"), this);
    BTotal->setGeometry(twipsRect(9210, 720, 405, 435));
    for (QLabel* label : {Label1, Label2, PTotal, BTotal}) {
        label->setFont(art::font(QStringLiteral("Arial"), 14.25, true));
        label->setAlignment(label == Label1 || label == Label2 ? Qt::AlignVCenter | Qt::AlignLeft
                                                               : Qt::AlignCenter);
        // The colour goes into the palette and not into a style sheet, since a style sheet colour
        // would override later calls of setTextColour on these labels.
        setTextColour(label, Qt::white);
        label->hide();
    }

    lblNaturalP = new QLabel(QStringLiteral("NATURAL!"), this);
    lblNaturalP->setGeometry(twipsRect(1050, 1650, 2145, 435));
    setTextColour(lblNaturalP, QColor(255, 0, 0));
    lblNaturalB = new QLabel(QStringLiteral("NATURAL!"), this);
    lblNaturalB->setGeometry(twipsRect(7590, 1650, 2145, 435));
    setTextColour(lblNaturalB, QColor(0, 0, 192));
    for (QLabel* label : {lblNaturalP, lblNaturalB}) {
        label->setFont(art::font(QStringLiteral("Arial"), 20.25, true));
        label->setAlignment(Qt::AlignCenter);
        label->hide();
    }

    auto makeResultLabel = [this](const QString& caption, QRect at, const QFont& font, const QColor& colour) {
        auto* label = new QLabel(caption, this);
        label->setGeometry(at);
        label->setFont(font);
        label->setAlignment(Qt::AlignCenter);
        label->setStyleSheet(colourStyle(colour));
        label->hide();
        return label;
    };
    const QFont big = art::font(QStringLiteral("Arial Black"), 18);
    const QColor yellow(255, 255, 0);
    WinP = makeResultLabel(QStringLiteral("WIN"), twipsRect(1770, 180, 765, 435), big, yellow);
    WinB = makeResultLabel(QStringLiteral("WIN"), twipsRect(8250, 180, 765, 435), big, yellow);
    // TIE shares the place of WIN: it spans 1860 to 2475, inside the 1770 to 2535 of WinP. The
    // backgrounds are transparent, so the two would print over each other if shown together.
    TieResultP = makeResultLabel(QStringLiteral("TIE"), twipsRect(1860, 180, 615, 435), big, yellow);
    TieResultB = makeResultLabel(QStringLiteral("TIE"), twipsRect(8280, 180, 615, 435), big, yellow);

    // The WIN and LOSE labels of seat 0's bets; seat 1's stand 1380 twips to the right.
    struct SeatResultAt { Bet bet; bool wins; int left, top, width; };
    // A bet's WIN and LOSE overlap in the same way, so one must be hidden before the other is
    // shown. The tops follow the bet rows in createBetArea, 630 twips apart: 2385, 3015 and 3645
    // for WIN.
    constexpr std::array<SeatResultAt, 6> kSeatResults{{
        {Bet::Tie, true, 4770, 2385, 465}, {Bet::Banker, true, 4740, 3015, 495},
        {Bet::Player, true, 4740, 3645, 495}, {Bet::Tie, false, 4755, 2400, 555},
        {Bet::Banker, false, 4740, 3030, 555}, {Bet::Player, false, 4740, 3660, 585},
    }};
    const QFont win = art::font(QStringLiteral("Arial Black"), 9.75);
    const QFont lose = art::font(QStringLiteral("Arial"), 9.75, true);
    constexpr std::array<int, 2> kOffset{0, 1380};
    for (int s = 0; s < 2; ++s) {
        for (const SeatResultAt& at : kSeatResults) {
            // For seat 1 the WIN of the tie bet lands at 4770 + 1380 = 6150. The widest label
            // there, the player's LOSE, ends at 4740 + 1380 + 585 = 6705, short of the fixed bet
            // names at 6840.
            const QRect place = twipsRect(at.left + kOffset[s], at.top, at.width, 255);
            (at.wins ? lblWin : lblLose)[betIndex(at.bet)][s] =
                at.wins ? makeResultLabel(QStringLiteral("WIN"), place, win, yellow)
                        : makeResultLabel(QStringLiteral("LOSE"), place, lose, Qt::white);
        }
    }
}

void BaccTable::createBetArea()
{
    // The columns of a seat fit closely. Seat 0's box ends at 4020 + 405 = 4425, before the first
    // chip at 4440, and its money label ends at 3930 + 765 = 4695, before the WIN and LOSE labels
    // at 4740.
    constexpr std::array<int, 2> kBoxLeft{4020, 5370};
    constexpr std::array<int, 2> kValueLeft{3930, 5310};
    constexpr std::array<int, 2> kMoneyLeft{4110, 5490};
    // Chips are 210 twips apart but 225 wide, so each covers the last 15 twips of the one to its
    // left, being created after it. A click on that edge goes to the upper chip.
    constexpr std::array<std::array<int, 4>, 2> kChipLeft{{{4440, 4650, 4860, 5070}, {5790, 6000, 6210, 6420}}};
    struct Row {
        Bet bet;
        int boxTop, valueTop, chipTop;
        const char* mask;
        const char* tip;
        const char* clearTip;
    };
    // Box, money label and chips all move down by 630 from row to row. A row that is moved alone
    // would part from its fixed caption and from its WIN and LOSE labels, which are placed in
    // createResultLabels.
    const std::array<Row, 3> rows{{
        {Bet::Tie, 2070, 2430, 2100, "99", "Enter between 0 and 50 units", "Clear Tie Bet"},
        {Bet::Banker, 2700, 3060, 2730, "999", "Enter between 0 and 100 units", "Clear Banker Bet"},
        {Bet::Player, 3330, 3690, 3360, "999", "Enter between 0 and 100 units", "Clear Player Bet"},
    }};
    // Chip colours by value, as at a real table.
    const std::array<QString, 4> kChipStyle{
        QStringLiteral("color: black; background-color: rgb(224, 224, 224); border: 1px solid rgb(96, 96, 96);"),
        QStringLiteral("color: black; background-color: white; border: 1px dashed rgb(0, 0, 160);"),
        QStringLiteral("color: white; background-color: rgb(0, 96, 200); border: 1px dashed white;"),
        QStringLiteral("color: white; background-color: rgb(200, 0, 0); border: 1px dashed white;"),
    };
    // The first entry is empty because the clearing chip takes its tip from the row, which names
    // the bet. The others spell out 1, 2 and 5 in the order of kChipUnits, so a change to one
    // needs a change to the other.
    const std::array<QString, 4> kChipTip{
        QString(),
        QStringLiteral("Left click add 1 chip / Right click subtract 1 chip"),
        QStringLiteral("Left click add 2 chips / Right click subtract 2 chips"),
        QStringLiteral("Left click add 5 chips / Right click subtract 5 chips"),
    };

    for (const Row& row : rows) {
        for (int s = 0; s < 2; ++s) {
            auto* value = new QLabel(platform::formatCurrency(0), this);
            value->setGeometry(twipsRect(kValueLeft[s], row.valueTop, 765, 255));
            value->setFont(art::font(QStringLiteral("Arial"), 8, true));
            value->setAlignment(Qt::AlignCenter);
            value->setStyleSheet(colourStyle(QColor(255, 255, 160)));
            value->hide();
            (row.bet == Bet::Tie ? txtTieBetValue : row.bet == Bet::Banker ? txtBankerBetValue
                                                                            : txtPlayerBetValue)[s] = value;

            for (int c = 0; c < 4; ++c) {
                auto* chip = new QLabel(QString::number(kChipUnits[c]), this);
                chip->setGeometry(twipsRect(kChipLeft[s][c], row.chipTop, 225, 285));
                chip->setFont(art::font(QStringLiteral("Arial"), 7, true));
                chip->setAlignment(Qt::AlignCenter);
                chip->setStyleSheet(QStringLiteral("QLabel { %1 border-radius: 7px; }").arg(kChipStyle[c]));
                chip->setToolTip(c == 0 ? QString::fromLatin1(row.clearTip) : kChipTip[c]);
                chip->setCursor(Qt::PointingHandCursor);
                // These properties are all the event filter knows about a chip, which lets one
                // filter serve them all; the names must match those it reads. The 2-unit chip on
                // seat 1's banker bet carries that bet, 2 and 1, and they are passed on to
                // lblBetInc_Click.
                chip->setProperty("chipBet", static_cast<int>(row.bet));
                chip->setProperty("chipUnits", kChipUnits[c]);
                chip->setProperty("chipSeat", s);
                chip->hide();
                lblBetInc[betIndex(row.bet)][c][s] = chip;
            }
        }
    }

    for (int s = 0; s < 2; ++s) {
        lblPlayerTotal[s] = new QLabel(this);
        lblPlayerTotal[s]->setGeometry(twipsRect(kMoneyLeft[s], 4020, 1095, 255));
        lblPlayerTotal[s]->setToolTip(QStringLiteral("Stake and winnings"));
        lblPlayerWinnings[s] = new QLabel(this);
        lblPlayerWinnings[s]->setGeometry(twipsRect(kMoneyLeft[s], 4350, 1095, 255));
        lblPlayerWinnings[s]->setToolTip(QStringLiteral("Winnings"));
        for (QLabel* money : {lblPlayerTotal[s], lblPlayerWinnings[s]}) {
            money->setFont(art::font(QStringLiteral("MS Sans Serif"), 8.25, true));
            money->setAlignment(Qt::AlignCenter);
            // The filled background hides the shadow beneath except for the strip that sticks out
            // to the right and below. As the text is drawn with the Text role, setTextColour,
            // which changes WindowText, would have no effect on these labels.
            money->setAutoFillBackground(true);
            money->setBackgroundRole(QPalette::Base);
            money->setForegroundRole(QPalette::Text);
        }
    }

    lblUnitValue = new QLabel(QStringLiteral("Chip Value"), this);
    lblUnitValue->setGeometry(twipsRect(4530, 915, 1065, 255));
    lblUnitValue->setFont(art::font(QStringLiteral("Arial"), 8.25, true));
    lblUnitValue->setAlignment(Qt::AlignVCenter | Qt::AlignRight);
    lblUnitValue->setStyleSheet(colourStyle(QColor(255, 255, 192)));

    // The entry boxes are windowed controls: created after the labels.
    for (const Row& row : rows) {
        for (int s = 0; s < 2; ++s) {
            // Two places are enough for 50 tie units and three for 100 on the other bets, but the
            // mask does not enforce those limits. Qt's default tab order is the order of creation,
            // so Tab goes from seat 0 to seat 1 within a bet and then on to the next bet.
            auto* box = new platform::MaskedEdit(QString::fromLatin1(row.mask), this);
            box->setGeometry(twipsRect(kBoxLeft[s], row.boxTop, 405, 315));
            box->setFont(art::font(QStringLiteral("MS Sans Serif"), 8.25, true));
            box->setAlignment(Qt::AlignCenter);
            box->setToolTip(QString::fromLatin1(row.tip));
            box->hide();
            (row.bet == Bet::Tie ? txtTieBet : row.bet == Bet::Banker ? txtBankerBet : txtPlayerBet)[s] = box;
        }
    }
    // Unlike the bet boxes, this box and its caption are not hidden here. Four places are enough
    // for the highest value in the tip, 9990.
    txtUnitValue = new platform::MaskedEdit(QStringLiteral("$9999"), this);
    txtUnitValue->setGeometry(twipsRect(5610, 885, 585, 300));
    txtUnitValue->setFont(art::font(QStringLiteral("MS Sans Serif"), 8.25, true));
    txtUnitValue->setToolTip(QStringLiteral("Enter between $10 and $9990"));
}

void BaccTable::createCardPlaces()
{
    // Beneath the pictures: shadows and squeeze strips.
    for (int i = 0; i < 6; ++i) {
        const auto [left, top] = kCardPlaces[i];
        shpCardShadow[i] = new Shape(this);
        // The shadow has the card's size and is shifted by 45 twips, so a strip that wide shows to
        // the right of the card and below it.
        shpCardShadow[i]->setGeometry(twipsRect(left + 45, top + 45, kCardWidth, kCardHeight));
        shpCardShadow[i]->setFillColor(Qt::black);
        shpCardShadow[i]->hide();

        lblCardBottom[i] = new QLabel(this);
        // The two strips lie outside the card, along its lower and right edges, and stay within
        // reach while the card itself is covered by its back.
        lblCardBottom[i]->setGeometry(twipsRect(left, top + kCardHeight, kCardWidth, 135));
        lblCardBottom[i]->setToolTip(QStringLiteral("To reveal card - press left mouse button and move up"));
        lblCardBottom[i]->setCursor(Qt::SizeVerCursor);
        lblCardRight[i] = new QLabel(this);
        lblCardRight[i]->setGeometry(twipsRect(left + kCardWidth, top, 135, kCardHeight));
        lblCardRight[i]->setToolTip(QStringLiteral("To reveal card - press left mouse button and move left"));
        lblCardRight[i]->setCursor(Qt::SizeHorCursor);
        for (QLabel* strip : {lblCardBottom[i], lblCardRight[i]}) {
            // Without tracking, Qt reports moves only while a button is held, and the learn-mode
            // advice has to appear when the pointer merely passes over.
            strip->setMouseTracking(true);
            strip->hide();
        }
    }

    // Faces, patches and backs each get a loop of their own over the six places, so a whole layer
    // is finished before the next begins. In a single loop the parts of a later place would lie
    // above the back of an earlier one wherever the two overlap.
    for (int i = 0; i < 6; ++i) {
        const auto [left, top] = kCardPlaces[i];
        pctCardFace[i] = new QLabel(this);
        pctCardFace[i]->setGeometry(twipsRect(left, top, kCardWidth, kCardHeight));
        pctCardFace[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pctCardFace[i]->hide();
    }

    // Corner patches: filled with the card's white, no picture.
    struct Patch { PlaceArray<QLabel>* array; int dx, dy, width; };
    // Each entry points to one of the member arrays, with offsets from the card's corner, so the
    // loop below fills all eight. The wide top left patch reaches from 45 to 45 + 159 = 204 twips,
    // the narrow one from 30 to 159.
    const std::array<Patch, 8> patches{{
        {&pctCardTopLeft, 30, 45, 129}, {&pctCardTopLeftWide, 45, 45, 159},
        {&pctCardTopRight, 900, 45, 129}, {&pctCardTopRightWide, 855, 45, 165},
        {&pctCardBottomLeft, 30, 1005, 129}, {&pctCardBottomLeftWide, 45, 1005, 159},
        {&pctCardBottomRight, 900, 1005, 129}, {&pctCardBottomRightWide, 855, 1005, 159},
    }};
    for (int i = 0; i < 6; ++i) {
        const auto [left, top] = kCardPlaces[i];
        for (const Patch& patch : patches) {
            auto* box = new QLabel(this);
            box->setGeometry(twipsRect(left + patch.dx, top + patch.dy, patch.width, 390));
            box->setAutoFillBackground(true);
            box->setBackgroundRole(QPalette::Base);
            box->hide();
            (*patch.array)[i] = box;
        }
    }

    pctCardBackMove = new QLabel(this);
    // It waits above the table's top edge until it is moved. Created after the faces and before
    // the backs of the places, it passes over the faces and patches but beneath the backs that
    // already lie on the table.
    pctCardBackMove->setGeometry(twipsRect(4950, -1500, kCardWidth, kCardHeight));
    pctCardBackMove->setPixmap(art::movingBack());
    pctCardBackMove->hide();

    for (int i = 0; i < 6; ++i) {
        const auto [left, top] = kCardPlaces[i];
        pctCardBack[i] = new QLabel(this);
        // Form_Load takes the card measures from the first of these labels and gives them their
        // pictures, so the geometry must be set here. Being the last layer, a back hides the face
        // and the patches of its place.
        pctCardBack[i]->setGeometry(twipsRect(left, top, kCardWidth, kCardHeight));
        pctCardBack[i]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        pctCardBack[i]->setToolTip(QStringLiteral("Click to reveal card"));
        pctCardBack[i]->setCursor(art::backPointer());
        pctCardBack[i]->setMouseTracking(true);
        pctCardBack[i]->hide();
    }
}

