# Sourced by the benchmark scripts: where vexo-des's controls are, from its
# stored layout. Panel1 starts at the top right of the screen, Panel2 at the
# top left (shown in the separate-dice mode only). Offsets are within a panel.

PANEL1_WIDTH=165
PANEL2_WIDTH=72
PANEL_HEIGHT=95
PANEL_TOP=3
PANEL2_LEFT=3

# Toolbar pictures on Panel1: left top width height.
IM2DS=(3 3 42 21)
IM2DE=(48 3 42 21)
IM1D=(93 3 21 21)
IMHELP=(117 3 21 21)
IMCLOSE=(141 3 21 21)

# Dice: RxDice1 on Panel1 (left 50 alone, 11 beside RxDice2), RxDice3 on Panel2.
DICE_SIZE=66
DICE_TOP=27
DICE1_LONE_LEFT=50
DICE1_PAIRED_LEFT=11
DICE2_LEFT=88
DICE3_LEFT=3

# A panel's row under its dice and above its bevel: white whatever the mode.
# Prints "X Y W H" for a panel at $1 $2 of width $3.
panel_white_row() {
    echo "$(($1 + 1)) $(($2 + 93)) $(($3 - 2)) 1"
}

# The centre of a rectangle "left top width height" inside a panel at $1 $2.
centre_of() {
    local x=$1 y=$2
    shift 2
    echo "$((x + $1 + $3 / 2)) $((y + $2 + $4 / 2))"
}
