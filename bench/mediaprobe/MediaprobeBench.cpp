// The disk locator asked for disk 500 of a 1,000-disk description, beside its floor:
// reading the description file and splitting it into lines. The counter "floor_ratio"
// is the locator's time over the floor's.

#include "DriveTable.h"
#include "MessageBox.h"
#include "ModuleFunctions.h"
#include "ScopedBackend.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

namespace {

constexpr int DiskCount = 1000;
constexpr std::int32_t AskedDisk = 500;
const char *const DescriptionFile = "inidisk.ind";

int messagesShown = 0;

// The drive table in force: G holds the disk; with two drives, E holds another disc.
platform::DriveTable oneDrive;
platform::DriveTable twoDrives;
const platform::DriveTable *drivesInForce = &twoDrives;

// Every disk is looked for in the drives, as on a classroom machine.
QByteArray description()
{
    QByteArray text = QByteArray::number(DiskCount) + "\r\n";
    for (int disk = 1; disk <= DiskCount; ++disk)
        text += "\r\ncourse\\disk" + QByteArray::number(disk) + "\\test.dat\r\n" + QByteArray::number(1000 + disk) + "\r\n0\r\n";
    return text;
}

std::size_t readAndSplit()
{
    QFile file(QString::fromLatin1(DescriptionFile));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    const QByteArray text = file.readAll();
    // Kept from run to run: the floor measures splitting, not the allocator's trimming.
    static std::vector<QByteArrayView> lines;
    lines.clear();
    const char *position = text.constData();
    const char *end = position + text.size();
    while (position != end) {
        const char *lineEnd = std::find_if(position, end, [](char c) { return c == '\r' || c == '\n'; });
        lines.emplace_back(position, lineEnd - position);
        if (lineEnd == end)
            break;
        position = lineEnd + ((*lineEnd == '\r' && lineEnd + 1 != end && lineEnd[1] == '\n') ? 2 : 1);
    }
    benchmark::DoNotOptimize(lines.data());
    return lines.size();
}

void ReadAndSplitDescription(benchmark::State &state)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(readAndSplit());
}
BENCHMARK(ReadAndSplitDescription);

// Each iteration also runs the floor, untimed, so that the ratio compares runs made under
// the same machine load; the time shown is the locator's alone. A drive that lacks the
// disk costs a folder listing, the price of matching names whatever their letter case.
void MediaprobeDataForDisk500(benchmark::State &state)
{
    drivesInForce = state.range(0) == 1 ? &oneDrive : &twoDrives;
    using Clock = std::chrono::steady_clock;
    Clock::duration floorTotal{};
    Clock::duration locatorTotal{};
    for (auto _ : state) {
        const auto start = Clock::now();
        benchmark::DoNotOptimize(readAndSplit());
        const auto floorDone = Clock::now();
        benchmark::DoNotOptimize(MediaprobeData(0, AskedDisk));
        const auto locatorDone = Clock::now();
        floorTotal += floorDone - start;
        locatorTotal += locatorDone - floorDone;
        state.SetIterationTime(std::chrono::duration<double>(locatorDone - floorDone).count());
    }
    if (floorTotal.count() > 0)
        state.counters["floor_ratio"] = static_cast<double>(locatorTotal.count()) / static_cast<double>(floorTotal.count());
}
BENCHMARK(MediaprobeDataForDisk500)->ArgName("cdrom_drives")->Arg(1)->Arg(2)->UseManualTime();

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;

    QTemporaryDir course;
    if (!course.isValid()) {
        std::fprintf(stderr, "mediaprobe_bench: cannot make a temporary course folder: %s\n",
                     qPrintable(course.errorString()));
        return 1;
    }
    const QDir root(course.path());
    QFile descriptionFile(root.filePath(QString::fromLatin1(DescriptionFile)));
    QFile testFile(root.filePath(QStringLiteral("g/course/disk%1/test.dat").arg(AskedDisk)));
    if (!root.mkpath(QStringLiteral("e")) || !root.mkpath(QStringLiteral("g/course/disk%1").arg(AskedDisk))
        || !descriptionFile.open(QIODevice::WriteOnly) || descriptionFile.write(description()) < 0
        || !descriptionFile.flush() || !testFile.open(QIODevice::WriteOnly)
        || testFile.write(QByteArray(1000 + AskedDisk, 'x')) < 0 || !testFile.flush()) {
        std::fprintf(stderr, "mediaprobe_bench: cannot write the course in %s\n", qPrintable(course.path()));
        return 1;
    }
    QDir::setCurrent(course.path());

    for (platform::DriveTable *drives : {&oneDrive, &twoDrives}) {
        drives->setDrive(u'C', {platform::DriveType::Fixed, root.filePath(QStringLiteral("c"))});
        drives->setDrive(u'G', {platform::DriveType::Cdrom, root.filePath(QStringLiteral("g"))});
    }
    twoDrives.setDrive(u'E', {platform::DriveType::Cdrom, root.filePath(QStringLiteral("e"))});
    platform::ScopedBackend table(platform::driveTableBackend(),
                                  std::function<platform::DriveTable()>([] { return *drivesInForce; }));
    // A message would mean the measured run is not the one intended.
    platform::ScopedBackend messages(platform::messageBoxBackend(),
                                     std::function<int(const platform::MessageBoxRequest &)>([](const auto &) {
                                         ++messagesShown;
                                         return platform::MessageBoxOk;
                                     }));
    if (QByteArray(MediaprobeData(0, AskedDisk)) != "G:" || messagesShown != 0) {
        std::fprintf(stderr, "mediaprobe_bench: disk %d is not found in drive G:\n", AskedDisk);
        return 1;
    }

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return messagesShown == 0 ? 0 : 1;
}
