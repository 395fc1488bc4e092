#pragma once
// A toolbar of keyed buttons: check buttons that toggle at each click, groups in
// which pressing one button releases the others, and separators. Both toolbars of
// the main window are built from the same list of entries, in a large (24 px) and
// a small (16 px) size.

#include <QString>
#include <QToolBar>
#include <map>
#include <vector>

class QActionGroup;

class ButtonBar : public QToolBar {
    Q_OBJECT
public:
    enum class Kind { Check, Group, Separator, Space };

    struct Entry {
        Kind kind;
        QString key;      // empty for a separator or a space
        QString toolTip;
        int group = 0;    // buttons of Kind::Group with the same number form one set
    };

    // The main window's 28 entries, in toolbar order.
    static const std::vector<Entry>& mainEntries();

    ButtonBar(const QString& objectName, bool large, QWidget* parent = nullptr);

    bool isLarge() const { return large_; }

    // The button of key, or null when the toolbar has none.
    QAction* button(const QString& key) const;
    // Presses (value 1) or releases (value 0) a button without it counting as a click.
    void setPressed(const QString& key, bool pressed);
    bool isPressed(const QString& key) const;

    // The keys of the buttons, in toolbar order.
    QStringList keys() const;

signals:
    // A user's click; the button has already been toggled.
    void buttonClicked(const QString& key);

private:
    void addEntry(const Entry& entry);

    bool large_;
    std::vector<std::pair<QString, QAction*>> buttons_;
    std::map<int, QActionGroup*> groups_;
};
