// The action table: every row becomes an action with its name, keys and place, in the
// table's order, and the enable conditions switch the right actions; key-only rows are
// commands without a component.
#include "mainwindow/actiontable.h"
#include "mainwindow/formtavimor.h"
#include "mainwindow/subtitleeditor.h"
#include "platform/core/inifile.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>
#include <QSet>
#include <QToolBar>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>
#include <vector>

namespace {

// Each test gets a main window of its own, because the tests check actions, disable them and
// change the editor's text.
class ActionTableTest : public ::testing::Test {
protected:
    ActionTableTest() { form = std::make_unique<TFormTavimor>(); }
    // The flag is cleared while the form still exists; the form is destroyed after this body, with
    // its editor no longer counted as changed.
    ~ActionTableTest() override { form->SynEdit->setModified(false); }

    // The actions of a menu or toolbar in the order shown.
    QList<QAction*> shown(const QString& place) const
    {
        // Toolbars and menus share one set of names, so the toolbar is tried first and the rest
        // are taken as menus. The place must be a known one: an unknown name gives a null menu,
        // which is used here at once.
        if (QToolBar* bar = form->findChild<QToolBar*>(place))
            return bar->actions();
        return form->Menu(place)->actions();
    }

    std::unique_ptr<TFormTavimor> form;
};

TEST_F(ActionTableTest, EveryRowIsAnActionWithItsNameKeysAndCheckState)
{
    for (const ActionRow& row : ActionRows()) {
        SCOPED_TRACE(row.name);
        // Rows without a name cannot be looked up, submenu rows become menus and key-only rows
        // have no component, so none of these has an action to check here.
        if (!*row.name || row.kind == RowKind::Submenu || row.kind == RowKind::Key)
            continue;
        QAction* action = form->Action(QLatin1String(row.name));
        ASSERT_NE(action, nullptr);
        EXPECT_EQ(action->objectName(), QLatin1String(row.name));
        EXPECT_EQ(action->isSeparator(), row.kind == RowKind::Separator);
        if (row.kind == RowKind::Separator)
            continue;
        if (*row.caption) { // the history items' captions are the files' names
            EXPECT_EQ(action->text(), QString::fromUtf8(row.caption));
        }
        // A row without keys gives an empty sequence, so an action that got keys the table does
        // not list fails as well.
        EXPECT_EQ(action->shortcut(), QKeySequence(QLatin1String(row.shortcut)));
        EXPECT_EQ(action->isCheckable(), row.checkable);
        // Its keys work while its menu is closed, also keys the editor layout gives later.
        EXPECT_TRUE(form->actions().contains(action));
    }
}

TEST_F(ActionTableTest, RowsOfOneGroupAreCheckedOneAtATime)
{
    // Remembers the QActionGroup met first for each group name, so that the later rows of that
    // name can be compared with it.
    QHash<QString, QActionGroup*> groups;
    for (const ActionRow& row : ActionRows()) {
        SCOPED_TRACE(row.name);
        if (row.kind == RowKind::Key)
            continue; // no action
        QAction* action = form->Action(QLatin1String(row.name));
        if (!row.group) {
            // The action can be null here, as a row without a group may also be one without a
            // name. Only ordinary items are held to having no group.
            if (action && row.kind == RowKind::Item) {
                EXPECT_EQ(action->actionGroup(), nullptr);
            }
            continue;
        }
        ASSERT_NE(action, nullptr);
        // A reference into the table: on the first row of a group it is null and is filled from
        // that action, and later rows must then carry the very same group.
        QActionGroup*& group = groups[QLatin1String(row.group)];
        if (!group)
            group = action->actionGroup();
        EXPECT_NE(group, nullptr);
        EXPECT_EQ(action->actionGroup(), group);
        EXPECT_TRUE(group->isExclusive());
    }
    // Without this check the loop above would also pass with no groups at all. The two items then
    // show the effect: checking the second unchecks the first.
    ASSERT_TRUE(groups.contains(QStringLiteral("monitors")));
    form->Action(QStringLiteral("TBXMonitor1"))->setChecked(true);
    form->Action(QStringLiteral("TBXMonitor2"))->setChecked(true);
    EXPECT_FALSE(form->Action(QStringLiteral("TBXMonitor1"))->isChecked());
}

TEST_F(ActionTableTest, EveryPlaceShowsItsRowsInPositionOrder)
{
    for (const ContainerRow& container : ContainerRows()) {
        SCOPED_TRACE(container.name);
        // The rows placed here, first or second place, by position.
        std::vector<std::pair<int, const ActionRow*>> placed;
        const QLatin1String here(container.name);
        for (const ActionRow& row : ActionRows()) {
            // A row can stand in two places, such as a menu and a toolbar, each with its own
            // position. Both are collected, so one action may be expected in two containers.
            if (row.place && QLatin1String(row.place) == here)
                placed.emplace_back(row.position, &row);
            if (row.alsoPlace && QLatin1String(row.alsoPlace) == here)
                placed.emplace_back(row.alsoPosition, &row);
        }
        // The sort compares positions only and is stable, so rows with equal positions keep their
        // order from the table, as the window must show them.
        std::stable_sort(placed.begin(), placed.end(), [](auto& a, auto& b) { return a.first < b.first; });
        std::vector<const ActionRow*> rows;
        for (const auto& p : placed)
            rows.push_back(p.second);

        const QList<QAction*> actions = shown(QLatin1String(container.name));
        // An assertion rather than an expectation, since the loop below indexes the actions by row
        // number. It also catches an action that no row asked for.
        ASSERT_EQ(actions.size(), qsizetype(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            const QAction* action = actions[qsizetype(i)];
            switch (rows[i]->kind) {
            // A submenu is shown through an action that belongs to the menu, so the name is looked
            // for on the menu and not on the action.
            case RowKind::Submenu:
                ASSERT_NE(action->menu(), nullptr);
                EXPECT_EQ(action->menu()->objectName(), QLatin1String(rows[i]->name));
                break;
            case RowKind::Separator:
                EXPECT_TRUE(action->isSeparator());
                EXPECT_EQ(action->objectName(), QLatin1String(rows[i]->name));
                break;
            case RowKind::Item:
                EXPECT_EQ(action->objectName(), QLatin1String(rows[i]->name));
                break;
            case RowKind::Key:
                ADD_FAILURE() << rows[i]->name << ": a key-only row has no place";
                break;
            }
        }
    }
    // The menu bar's menus come in the container table's order.
    EXPECT_EQ(form->menuBar()->actions().value(0)->menu(), form->Menu(QStringLiteral("TBXPlik1")));
}

// The sound tracks' items are rows: the window's stream menu holds them.
TEST_F(ActionTableTest, TheSoundTrackItemsAreTheDesignedRows)
{
    // The array counts from 0 and the names from 1: items[7] is TBXAudio8 and items[1] is the
    // second track.
    const AudioStreamMenu& menu = form->AudioStreams;
    EXPECT_EQ(menu.submenu->objectName(), QStringLiteral("TBXJezykAudio1"));
    EXPECT_EQ(menu.submenu->title(), QStringLiteral("Język"));
    EXPECT_EQ(menu.items[7]->objectName(), QStringLiteral("TBXAudio8"));
    EXPECT_EQ(menu.items[7]->text(), QStringLiteral("Audio 8"));
    EXPECT_EQ(menu.items[1]->shortcut(), QKeySequence(QStringLiteral("Shift+F2")));
    // Comparing the whole lists checks the order too, and that the submenu holds nothing besides
    // the tracks.
    EXPECT_EQ(menu.submenu->actions(), QList<QAction*>(menu.items.begin(), menu.items.end()));
    ASSERT_NE(menu.items[0]->actionGroup(), nullptr);
    EXPECT_TRUE(menu.items[0]->actionGroup()->isExclusive());
}

TEST_F(ActionTableTest, ARowTriggersItsHandler)
{
    form->SynEdit->setLines({"{1}{2}text"});
    // Setting the lines may count as a change, so the flag is cleared and the handler starts with
    // nothing unsaved to deal with.
    form->SynEdit->setModified(false);
    form->Action(QStringLiteral("TBXNowy1"))->trigger();
    // An emptied editor still has one line, with no text in it.
    EXPECT_EQ(form->SynEdit->lineCount(), 1);
    EXPECT_EQ(form->SynEdit->line(0), QString());
}

// A key-only command is a named row with a handler and nothing that shows: no action, no
// place, no keys of its own (the key tables give them) and no text in the language files.
TEST_F(ActionTableTest, KeyOnlyRowsAreCommandsWithoutAComponent)
{
    const IniFile languages[] = {IniFile(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/english.slg")),
                                 IniFile(QStringLiteral(TAVIMOR_SOURCE_DIR "/resources/language/polski.slg"))};
    // A key known to be in both files is looked up first. If a file had not been read, every check
    // below that a key is absent would pass without proving anything.
    for (const IniFile& language : languages)
        ASSERT_TRUE(language.valueExists(QStringLiteral("FormTavimor"), QStringLiteral("TBXNowy1_Cpt")));
    int keyRows = 0;
    for (const ActionRow& row : ActionRows()) {
        if (row.kind != RowKind::Key)
            continue;
        SCOPED_TRACE(row.name);
        ++keyRows;
        const QString name = QLatin1String(row.name);
        EXPECT_FALSE(name.isEmpty());
        EXPECT_TRUE(row.handler);
        EXPECT_EQ(row.place, nullptr);
        EXPECT_EQ(row.alsoPlace, nullptr);
        EXPECT_STREQ(row.shortcut, "");
        EXPECT_FALSE(row.checkable);
        // The search is for any QObject, so an action, menu or other component with the command's
        // name would be found.
        EXPECT_EQ(form->findChild<QObject*>(name), nullptr);
        // All sections are searched, not just the main window's, for both a caption and a hint.
        for (const IniFile& language : languages)
            for (const QString& section : language.sections())
                for (const char* suffix : {"_Cpt", "_Hnt"})
                    EXPECT_FALSE(language.valueExists(section, name + QLatin1String(suffix))) << section.toStdString();
    }
    // The loop skips every other kind of row, so without this count the test would pass on a table
    // with no key-only rows.
    EXPECT_GT(keyRows, 0);
}

TEST(ActionRegistry, EveryNamedRowIsFoundByItsNameOnce)
{
    QSet<QString> seen;
    for (const ActionRow& row : ActionRows()) {
        if (!*row.name)
            continue;
        EXPECT_FALSE(seen.contains(QLatin1String(row.name))) << row.name << " names two rows";
        seen.insert(QLatin1String(row.name));
        // The address is compared, not the contents: the lookup must return the row in the table
        // itself and not a copy or another row of the same name.
        EXPECT_EQ(FindActionRow(row.name), &row) << row.name;
    }
    EXPECT_EQ(FindActionRow("TBXNoSuchItem"), nullptr);
    EXPECT_EQ(FindActionRow(""), nullptr);
}

TEST(ActionConditions, EveryConditionMustHold)
{
    // The state in which no condition holds. Full screen is true here because the condition is
    // NotFullScreen, so this one field runs opposite to the others.
    const ActionState none{.movieLoaded = false, .subtitlesOpen = false, .fullScreen = true,
                           .editorVisible = false, .modified = false, .speechConnected = false};
    const ActionState all{.movieLoaded = true, .subtitlesOpen = true, .fullScreen = false,
                          .editorVisible = true, .modified = true, .speechConnected = true};
    // The conditions are bits that can be joined. Always asks for nothing and so holds even in the
    // first state, while each of the others fails there and holds in the second.
    const struct {
        unsigned when;
        bool withNone;
        bool withAll;
    } cases[] = {
        {EnabledWhen::Always, true, true},
        {EnabledWhen::MovieLoaded, false, true},
        {EnabledWhen::SubtitlesOpen, false, true},
        {EnabledWhen::NotFullScreen, false, true},
        {EnabledWhen::EditorVisible, false, true},
        {EnabledWhen::Modified, false, true},
        {EnabledWhen::SpeechConnected, false, true},
        {EnabledWhen::MovieLoaded | EnabledWhen::NotFullScreen, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.when);
        EXPECT_EQ(ConditionsHold(c.when, none), c.withNone);
        EXPECT_EQ(ConditionsHold(c.when, all), c.withAll);
    }
    // One of two joined conditions is not enough: the movie is loaded, but the copied state is
    // still full screen, so the result is false. Matching on any shared bit would wrongly give
    // true.
    ActionState movieOnly = none;
    movieOnly.movieLoaded = true;
    EXPECT_FALSE(ConditionsHold(EnabledWhen::MovieLoaded | EnabledWhen::NotFullScreen, movieOnly));
}

TEST_F(ActionTableTest, UpdateActionStatesSwitchesTheRowsWithConditionsOnly)
{
    // This row does not depend on the modified flag. It is disabled by hand so that the loop can
    // show that an update does not switch it back on.
    QAction* untouched = form->Action(QStringLiteral("TBXZapiszJako1"));
    untouched->setEnabled(false); // another part of the program disabled it
    // Going from true to false and back checks that rows are both disabled and enabled again, not
    // just switched one way.
    for (bool modified : {true, false, true}) {
        form->SynEdit->setModified(modified);
        form->UpdateActionStates();
        for (const ActionRow& row : ActionRows()) {
            if (row.enabledWhen == EnabledWhen::Modified) {
                EXPECT_EQ(form->Action(QLatin1String(row.name))->isEnabled(), modified) << row.name;
            }
        }
        EXPECT_FALSE(untouched->isEnabled());
    }
}

TEST_F(ActionTableTest, AnUnknownNameFindsNothing)
{
    // An unknown name gives null instead of a new or default object, so callers have to check
    // names that may not exist.
    EXPECT_EQ(form->Action(QStringLiteral("TBXNoSuchItem")), nullptr);
    EXPECT_EQ(form->Menu(QStringLiteral("TBXNoSuchMenu")), nullptr);
}

} // namespace

namespace {

TEST_F(ActionTableTest, FolderOrderShowsExactlyOneChoice)
{
    // Orders 1, 2 and 3 stand for the three menu items. The 7 is outside that range and must be
    // stored as 1, with the first item checked.
    const std::pair<int, const char*> cases[] = {{1, "TBXSort_Nazwa1"}, {3, "TBXSort_Losowo1"},
                                                 {2, "TBXSort_Rozszerzenie1"}, {7, "TBXSort_Nazwa1"}};
    for (const auto& [order, checked] : cases) {
        form->Playback->SetFileSortOrder(order);
        EXPECT_EQ(form->Ini.FileSortingType, order == 7 ? 1 : order);
        // All three items are looked at after each change, since the item chosen before must lose
        // its mark.
        for (const char* name : {"TBXSort_Nazwa1", "TBXSort_Rozszerzenie1", "TBXSort_Losowo1"})
            EXPECT_EQ(form->Action(QLatin1String(name))->isChecked(), qstrcmp(name, checked) == 0) << order << name;
    }
}

} // namespace
