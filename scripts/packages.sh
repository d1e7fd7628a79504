# The Debian packages that building, testing and running the course need.
# Sourced by the scripts in this folder.

MIRVELL_PACKAGES=(
    cmake ninja-build g++ pkg-config
    ccache      # keeps what the builds compiled, for their next run
    qt6-base-dev libgl-dev
    qt6-translations-l10n  # Qt's own dialogs in Russian
    libgtest-dev libgmock-dev libbenchmark-dev
    clang-14 libclang-rt-14-dev
    libsndfile1-dev libpulse-dev libsoundtouch-dev
    fonts-liberation fonts-dejavu-core
    xvfb xdotool x11-utils xfonts-base
    x11-xkb-utils  # setxkbmap: the desktop tests press keys on the Russian layout
    libxcb1-dev  # the desktop tests send the close command of a window manager
    dpkg-dev desktop-file-utils imagemagick
    lintian     # checks the Debian package (scripts/test)
    espeak-ng   # speaks the sample course's English sounds at build time
    libpocketsphinx-dev libsphinxbase-dev pocketsphinx-en-us  # hearing the pupil: the recogniser and its English model
    libespeak-ng-dev  # the recogniser's guess at a word its model lacks, from espeak-ng's phonemes
    libsoxr-dev  # resampling a take to the recogniser's rate
    pulseaudio  # the private sound server that the tests of sound start
    pulseaudio-utils  # pactl: the tests of recording unplug the private server's device
    util-linux  # setpriv: the end-to-end tests run the installed course as an ordinary user
    poppler-utils  # pdfinfo, pdftoppm: the tests of the class overview read the PDF back
    openssh-server openssh-client sshfs fuse3  # the classroom tests' file server and its mounts
    acl         # setfacl: the README's classroom recipe, which the classroom tests follow
)

# Installs what is missing (as root), or prints the command and fails.
mirvell_install_packages() {
    local missing=()
    for package in "${MIRVELL_PACKAGES[@]}"; do
        if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$package")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get update && sudo apt-get install -y ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}"
}
