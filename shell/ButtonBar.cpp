/*
 * Builds a toolbar from one fixed list of entries and keeps its buttons reachable by key. The
 * constructor walks the list once, turning each entry into a separator, a gap or a checkable
 * action, and files the actions under their keys in that order. Lookups search this record, so for
 * an unknown key setPressed does nothing and isPressed answers false. A user's click leaves as
 * buttonClicked with the key.
 */
#include "ButtonBar.h"

#include "Artwork.h"
#include "ToolbarKeys.h"

#include <QAction>
#include <QActionGroup>
#include <QWidget>

const std::vector<ButtonBar::Entry>& ButtonBar::mainEntries()
{
    using K = Kind;
    static const std::vector<Entry> entries = {
        {K::Check, toolbar::kLearn, "Learn which cards are required to WIN"},
        {K::Separator, {}, {}},
        {K::Check, toolbar::kCardFaceUp, "Cards dealt face up if pressed"},
        {K::Check, toolbar::kCardValues, "Card values shown when revealing card face"},
        {K::Check, toolbar::kCardsDealt, "Show list of all cards dealt"},
        {K::Check, toolbar::kCardsDealtCount, "Show count of all cards dealt"},
        {K::Separator, {}, {}},
        {K::Check, toolbar::kShowScore, "Show Score when pressed otherwise units bet"},
        {K::Check, toolbar::kShowNaturals, "Show Naturals as ovals on mark card"},
        {K::Check, toolbar::kPlayerBlue, "Player is blue when pressed down"},
        {K::Separator, {}, {}},
        {K::Group, toolbar::kDecks1, "1 Deck of cards per shoe", 1},
        {K::Group, toolbar::kDecks2, "2 Decks of cards per shoe", 1},
        {K::Group, toolbar::kDecks4, "4 Decks of cards per shoe", 1},
        {K::Group, toolbar::kDecks6, "6 Decks of cards per shoe", 1},
        {K::Group, toolbar::kDecks8, "8 Decks of cards per shoe", 1},
        {K::Separator, {}, {}},
        {K::Check, toolbar::kDelay, "Delay between showing cards when face up"},
        {K::Check, toolbar::kAnimation, "Animation"},
        {K::Separator, {}, {}},
        {K::Group, toolbar::kRevealArrows, "Use arrows to reveal cards", 2},
        {K::Group, toolbar::kRevealHands, "Use hands to reveal cards", 2},
        {K::Separator, {}, {}},
        {K::Check, toolbar::kStatistics, "Show Player Statistics"},
        {K::Separator, {}, {}},
        {K::Check, toolbar::kSelectaShoe, "Select a shoe to play"},
        {K::Space, {}, {}},
        {K::Check, toolbar::kOptions, "General Options"},
    };
    return entries;
}

ButtonBar::ButtonBar(const QString& objectName, bool large, QWidget* parent)
    : QToolBar(parent), large_(large)
{
    setObjectName(objectName);
    setMovable(false);
    setFloatable(false);
    setToolButtonStyle(Qt::ToolButtonIconOnly);
    // The same flag picks the picture size in addEntry, so icon size and pixmap agree.
    const int side = large ? 24 : 16;
    setIconSize(QSize(side, side));
    for (const Entry& entry : mainEntries())
        addEntry(entry);
}

void ButtonBar::addEntry(const Entry& entry)
{
    switch (entry.kind) {
    case Kind::Separator:
        addSeparator();
        return;
    case Kind::Space:
        // The large toolbar leaves a gap where the small one has a separator.
        if (large_) {
            auto* gap = new QWidget(this);
            gap->setFixedWidth(8);
            addWidget(gap);
        } else {
            addSeparator();
        }
        return;
    case Kind::Check:
    case Kind::Group:
        break;
    }

    QAction* action = addAction(QIcon(art::toolbarIcon(entry.key, large_)), entry.key);
    action->setObjectName(entry.key);
    action->setData(entry.key);
    action->setToolTip(entry.toolTip);
    action->setCheckable(true);
    if (entry.kind == Kind::Group) {
        // A reference into the map: the first button of a number finds a null slot and creates the
        // group, and later ones join it. The five deck buttons share number 1, the two reveal
        // buttons number 2.
        QActionGroup*& group = groups_[entry.group];
        if (!group) {
            group = new QActionGroup(this);
            // A click on the button already pressed leaves it pressed, so a set cannot be emptied
            // by clicking.
            group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
        }
        group->addAction(action);
    }
    const QString key = entry.key;
    // Qt emits triggered for a user's action but not for setChecked, so setPressed cannot come
    // back as a click. The lambda holds its own copy of the key.
    connect(action, &QAction::triggered, this, [this, key] { emit buttonClicked(key); });
    // Only real buttons get here; separators and gaps have returned above, so keys() lists none of
    // them.
    buttons_.emplace_back(key, action);
}

QAction* ButtonBar::button(const QString& key) const
{
    for (const auto& [name, action] : buttons_)
        if (name == key)
            return action;
    return nullptr;
}

void ButtonBar::setPressed(const QString& key, bool pressed)
{
    if (QAction* action = button(key))
        action->setChecked(pressed);
}

bool ButtonBar::isPressed(const QString& key) const
{
    const QAction* action = button(key);
    return action && action->isChecked();
}

QStringList ButtonBar::keys() const
{
    QStringList result;
    for (const auto& entry : buttons_)
        result << entry.first;
    return result;
}
