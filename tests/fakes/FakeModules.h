#pragma once

#include "ModuleFunctions.h"

#include <QString>

#include <deque>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

// The state behind the fake outside modules: what each call answers, and the log of
// every call in order, one line each, as "Name(argument, argument)" with texts decoded
// from code page 1251 and window handles as numbers.
class FakeModules {
public:
    using NodeKey = std::pair<std::int32_t, std::int32_t>;
    using Drill = std::function<std::int32_t(const std::string &entry, TRecNode &node, const char *folder,
                                             TRecReport *record)>;

    struct Section {
        QString title;
        std::vector<TRecNode> exercises;
    };

    static FakeModules &instance();
    void reset();

    // The log, and the lines of one function only.
    std::vector<std::string> calls;
    std::vector<std::string> callsTo(const std::string &function) const;
    void log(std::string line);

    // Functions named here throw std::runtime_error("<name> failed") when called.
    std::set<std::string> throwing;
    void throwIfAsked(const std::string &function) const;

    // DataBase
    std::int32_t dbInitResult = 0;
    std::vector<Section> sections;
    void addSection(const QString &title, std::vector<TRecNode> exercises = {});
    static TRecNode exercise(const QString &title, std::uint8_t kind, std::int32_t disk = 1,
                             const QString &folder = QString());

    // Report: one report per pupil folder; ReadReport makes a folder's report current.
    std::set<std::string> unreadableReportFolders;
    std::map<std::string, std::map<NodeKey, TRecReport>> reports;
    std::string currentReportFolder;
    void setRecord(const std::string &folder, NodeKey node, std::uint8_t kind, std::int32_t mark,
                   double dateBegin = 0);
    TRecReport record(const std::string &folder, NodeKey node) const;

    // Pupilbase
    std::int32_t pupilbaseInitResult = 0;
    std::string userListText; // code page 1251
    std::map<std::string, TRecUser> usersByEntry;
    static TRecUser user(const QString &folder, const QString &name, std::uint8_t orderStrict = 0);

    // window: each DBGetDlgDataUser takes the next answer; a code other than 0 fails.
    // When set, the dialog itself runs first (a real window that a test closes).
    std::deque<std::pair<std::int32_t, TRecUser>> userDialogAnswers;
    std::function<void(WindowHandle owner)> userDialog;

    // Resswitch
    bool fullscreenResult = true;

    // Notebox
    std::int32_t messageBoxAnswer = 1;

    // Mediaprobe: each call takes the next answer, then the default one.
    std::deque<std::string> diskAnswers;
    std::string defaultDiskAnswer = "C:";
    std::string lastDiskAnswer; // the text whose address the last call returned

    // The exercise modules; `entry` is "Drill06Show" and so on. Without a drill set,
    // a module writes nothing and answers 0.
    Drill drill;
};

std::string utf8(const char *cp1251);
