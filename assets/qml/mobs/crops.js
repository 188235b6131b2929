// Where each mob's picture lies in the square that the mob stands in: a picture is cropped to the mob, so that
// a crowd covers no more of the screen than it must.
.pragma library

const crops = {
    1: Qt.rect(0.07, 0.06, 0.86, 0.92),
    3: Qt.rect(0, 0.07, 1, 0.92),
    4: Qt.rect(0.02, 0.05, 0.96, 0.95),
    8: Qt.rect(0, 0.04, 1, 0.96)
};

function of(type) {
    return crops[type] ?? Qt.rect(0, 0, 1, 1);
}
