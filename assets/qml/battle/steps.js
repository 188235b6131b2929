// The steps by which floating numbers stand aside from each other, shared by all of them.
.pragma library

let last = 0;

// -2 to 2, each in turn.
function next() {
    last = (last + 1) % 5;
    return last - 2;
}
