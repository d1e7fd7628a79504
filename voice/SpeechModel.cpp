/*
 * Finds the speech model's folder and reports it only when its key files exist.
 */
#include "SpeechModel.h"

#include <QDir>
#include <QFileInfo>

namespace {

constexpr auto DebianModelFolder = "/usr/share/pocketsphinx/model/en-us";

} // namespace

std::optional<SpeechModel> SpeechModel::installed()
{
    // A variable set to nothing counts as unset.
    const QString override = qEnvironmentVariable("MIRVELL_SPEECH_MODEL");
    const QDir folder(override.isEmpty() ? QString::fromLatin1(DebianModelFolder) : override);
    SpeechModel model{folder.filePath(QStringLiteral("en-us")), folder.filePath(QStringLiteral("cmudict-en-us.dict"))};
    // The one file "mdef" vouches for the whole acoustic folder; its other files are not checked
    // here.
    if (!QFileInfo(QDir(model.acousticModel).filePath(QStringLiteral("mdef"))).isFile()
        || !QFileInfo(model.dictionary).isFile())
        return std::nullopt;
    return model;
}
