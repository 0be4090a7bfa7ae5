// GNOME Shell answers org.gnome.Shell.Eval only in unsafe mode, which this
// extension turns on for as long as it is enabled: the end-to-end tests read
// the shell's windows, apps and switcher through it. Never install it in a
// user's session.
/* exported init enable disable */
function init() {}

function enable() {
    global.context.unsafe_mode = true;
}

function disable() {
    global.context.unsafe_mode = false;
}
