// Writes the seed sounds of the WAV harness into a folder: sounds are binary, so they are
// made by the build rather than kept in the repository.
//   WavSeeds <folder>

#include <sndfile.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

namespace {

// Writes one sound file holding a sine wave and, when given, cue points. Each pair in `cues` is a
// cue's index and its position, so {1, 40} puts index 1 at position 40. The result tells whether
// the file could be opened.
bool write(const std::string &path, int format, int channels, int rate, int frames,
           const std::vector<std::pair<int, int>> &cues = {})
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    if (!cues.empty()) {
        SF_CUES table{};
        // SF_CUES has room for 100 cue points, so a longer list must not be passed.
        table.cue_count = static_cast<std::uint32_t>(cues.size());
        for (std::size_t i = 0; i < cues.size(); ++i) {
            table.cue_points[i].indx = cues[i].first;
            table.cue_points[i].position = static_cast<std::uint32_t>(cues[i].second);
            table.cue_points[i].sample_offset = static_cast<std::uint32_t>(cues[i].second);
        }
        // libsndfile takes cue points only before any samples are written, so this has to come
        // ahead of the sample data.
        sf_command(file, SFC_SET_CUE, &table, sizeof table);
    }
    std::vector<short> samples(static_cast<std::size_t>(frames * channels));
    // The wave runs over the interleaved samples, so in a stereo file the two channels of a frame
    // hold neighbouring points of it. The peak of 8000 fits a 16-bit sample.
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = static_cast<short>(8000 * std::sin(static_cast<double>(i) * 0.2));
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
    return true;
}

// Copies at most the first `bytes` bytes of one file into another, to make damaged sounds from a
// good one.
bool cut(const std::string &from, const std::string &to, std::size_t bytes)
{
    std::ifstream in(from, std::ios::binary);
    std::vector<char> content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // A source shorter than the limit is copied whole, never padded.
    content.resize(std::min(content.size(), bytes));
    std::ofstream out(to, std::ios::binary);
    out.write(content.data(), static_cast<std::streamsize>(content.size()));
    return static_cast<bool>(out);
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: WavSeeds <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    // The chain stops at the first failure, and mono.wav must be written before the two cuts that
    // read it. A plain PCM header takes 44 bytes, so header.wav has no samples, while
    // truncated.wav keeps 36 bytes of them, 18 of the 64 frames.
    const bool made = write(folder + "mono.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 64)
                      && write(folder + "stereo-float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 22050, 32)
                      && write(folder + "unsigned-8.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 11025, 64)
                      && write(folder + "extensible.wav", SF_FORMAT_WAVEX | SF_FORMAT_PCM_16, 3, 16000, 16)
                      && write(folder + "silent.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 8000, 0)
                      && write(folder + "aiff.wav", SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 1, 8000, 16)
                      // A pupil's recording: takes of phrases 2 and 1, and one whose marks are wrong.
                      && write(folder + "takes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 64, {{2, 0}, {1, 40}})
                      && write(folder + "bad-takes.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 16000, 64,
                               {{1, 0}, {1, 10}, {0, 20}, {3, 900}})
                      && cut(folder + "mono.wav", folder + "truncated.wav", 80)
                      && cut(folder + "mono.wav", folder + "header.wav", 44);
    if (!made) {
        std::fprintf(stderr, "WavSeeds: could not write the seeds into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
