// What the shot of each dice type looks like.
.pragma library

const shapes = {
    shot_dart: ["air", "ice", "metal", "piercing", "gun", "butcher", "assassin", "blizzard", "laser"],
    shot_star: ["electric", "shock", "energy", "solar", "teleport", "random", "joker", "deadly"]
};

let colors = null;

function shapeOf(type) {
    return Object.keys(shapes).find(shape => shapes[shape].includes(type)) ?? "shot_comet";
}

function colorOf(type, ui) {
    colors = colors ?? ui.json("art/dice/colors.json");
    return colors[type];
}
