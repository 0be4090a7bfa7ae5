# shellcheck shell=bash disable=SC2034
# Sourced by the benchmark scripts: where vexo-des's controls are, read from
# its stored layout by vexo-layout (tests/layout), the same source as the
# program's. Panel1 starts at the top right of the screen, Panel2 at its stored
# place at the top left (shown in the separate-dice mode only). Offsets are
# within a panel.
#
#   layout_read TOOL   runs TOOL (vexo-layout) and sets the figures below
#   layout_tool DIR    prints where a build DIR holds vexo-layout
#
# PANEL1_WIDTH PANEL2_WIDTH PANEL_HEIGHT PANEL_TOP PANEL2_LEFT
# IM2DS IM2DE IM1D IMHELP IMCLOSE     toolbar pictures: left top width height
# DICE_SIZE DICE_TOP                  every die's
# DICE1_LONE_LEFT DICE1_PAIRED_LEFT   RxDice1 alone, beside RxDice2
# DICE2_LEFT DICE3_LEFT               RxDice2 on Panel1, RxDice3 on Panel2

layout_tool() {
    echo "$1/tests/layout/vexo-layout"
}

layout_read() {
    local tool=$1 lines name x y w h
    if [ ! -x "$tool" ]; then
        echo "layout: $tool is missing: build vexo-layout" >&2
        return 1
    fi
    lines=$("$tool" Panel1 Panel2 im2ds im2de im1d imHelp imClose RxDice1 RxDice2 RxDice3) ||
        return 1
    while read -r name x y w h; do
        case $name in
        Panel1) PANEL1_WIDTH=$w PANEL_HEIGHT=$h PANEL_TOP=$y ;;
        Panel2) PANEL2_WIDTH=$w PANEL2_LEFT=$x ;;
        im2ds) IM2DS=("$x" "$y" "$w" "$h") ;;
        im2de) IM2DE=("$x" "$y" "$w" "$h") ;;
        im1d) IM1D=("$x" "$y" "$w" "$h") ;;
        imHelp) IMHELP=("$x" "$y" "$w" "$h") ;;
        imClose) IMCLOSE=("$x" "$y" "$w" "$h") ;;
        RxDice1) DICE_SIZE=$w DICE_TOP=$y DICE1_LONE_LEFT=$x ;;
        RxDice2) DICE2_LEFT=$x ;;
        RxDice3) DICE3_LEFT=$x ;;
        esac
    done <<<"$lines"
    # Two dice side by side leave the same gap left of RxDice1 as right of
    # RxDice2, which keeps its stored place.
    DICE1_PAIRED_LEFT=$((PANEL1_WIDTH - DICE2_LEFT - DICE_SIZE))
}

# A panel's row under its dice and inside its bevel: white whatever the mode.
# Prints "X Y W H" for a panel at $1 $2 of (stored) width $3, zoomed $4 times
# (default 1).
panel_white_row() {
    local zoom=${4:-1}
    echo "$(($1 + zoom)) $(($2 + (DICE_TOP + DICE_SIZE) * zoom)) $((($3 - 2) * zoom)) 1"
}

# The centre of a rectangle "left top width height" inside a panel at $1 $2.
centre_of() {
    local x=$1 y=$2
    shift 2
    echo "$((x + $1 + $3 / 2)) $((y + $2 + $4 / 2))"
}
