// What the shot of each dice type looks like.
.pragma library

const shapes = {
    shot_dart: ["air", "ice", "metal", "piercing", "gun", "butcher", "assassin", "blizzard", "laser"],
    shot_star: ["electric", "shock", "energy", "solar", "teleport", "random", "joker", "deadly"]
};

// Each picture is cropped to what it shows, so that a shot covers no more of the screen than it must: its
// height for a length of 1.
const heights = {shot_dart: 0.5, shot_comet: 0.52, shot_star: 0.72};

let colors = null;

function shapeOf(type) {
    return Object.keys(shapes).find(shape => shapes[shape].includes(type)) ?? "shot_comet";
}

function heightOf(shape) {
    return heights[shape] ?? 1;
}

function colorOf(type, ui) {
    colors = colors ?? ui.json("art/dice/colors.json");
    return colors[type];
}
