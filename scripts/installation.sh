# What scripts/install and scripts/uninstall share. Their one argument is the product folder.

if ((EUID == 0)); then
    prefix=${1:-/opt/orvalestra}
    share=${XDG_DATA_HOME:-/usr/local/share}
else
    prefix=${1:-$HOME/.local/opt/orvalestra}
    share=${XDG_DATA_HOME:-$HOME/.local/share}
fi
prefix=$(realpath -m "$prefix")
# Everything that was installed, one path a line; those of folders end with "/".
manifest=$prefix/lib/installed-files

# run_action ACTION [COMMAND THAT CHANGES THE USER...]: asks in a window where one can be opened, else on the terminal.
run_action() {
    local gui=$prefix/lib/run_action_gui
    if [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} && -x $gui ]] && "${@:2}" "$gui" "$1"; then
        return
    fi
    "${@:2}" "$prefix/lib/run_action" "$1"
}
