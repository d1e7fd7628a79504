// A second workstation for the report's tests: a program of its own that loads a pupil's
// report through the real library and stores and saves on command, so that tests can run
// two of them against one folder, or kill one at any moment.
//
//   report_worker FOLDER            commands from standard input, one a line:
//                                   read | store SECTION ITEM SEED DAY | save | quit;
//                                   each is answered by a line "ok" or "failed ..."
//   report_worker FOLDER loop FIRST loads, then stores and saves steps FIRST, FIRST+1, ...
//                                   (see loopRecord) until killed, printing "saved STEP"

#include "ModuleFunctions.h"
#include "ProgressPatterns.h"

#include <QCoreApplication>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <iostream>
#include <sstream>
#include <string>

namespace {

void reply(const std::string &text)
{
    std::printf("%s\n", text.c_str());
    std::fflush(stdout);
}

int storeAndSaveForever(const char *folder, int first)
{
    if (ReadReport(folder) != 0) {
        reply("failed read");
        return 1;
    }
    for (int step = first;; ++step) {
        const NodeKey node = loopNode(step);
        SetRepExec(node.first, node.second, loopRecord(step));
        try {
            SaveReport(folder);
        } catch (const std::exception &error) {
            reply(std::string("failed ") + error.what());
            return 1;
        }
        reply("saved " + std::to_string(step));
    }
}

int answerCommands(const char *folder)
{
    std::string line;
    while (std::getline(std::cin, line)) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "read") {
            reply(ReadReport(folder) == 0 ? "ok" : "failed read");
        } else if (command == "store") {
            int section = 0, item = 0, seed = 0;
            double day = 0;
            words >> section >> item >> seed >> day;
            SetRepExec(section, item, patternedRecord(seed, day));
            reply("ok");
        } else if (command == "save") {
            try {
                SaveReport(folder);
                reply("ok");
            } catch (const std::exception &error) {
                reply(std::string("failed ") + error.what());
            }
        } else if (command == "quit") {
            return 0;
        } else {
            reply("failed unknown command " + command);
        }
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication application(argc, argv);
    if (argc == 2)
        return answerCommands(argv[1]);
    if (argc == 4 && std::strcmp(argv[2], "loop") == 0)
        return storeAndSaveForever(argv[1], std::atoi(argv[3]));
    std::fprintf(stderr, "usage: %s FOLDER [loop FIRST]\n", argv[0]);
    return 2;
}
