#pragma once

// The house and everything in it, in scene coordinates: floor, walls with a
// door and two opaque window panes, partition, gables, roof, table, three
// crates and two rockets. Enables, disables and colours nothing. Leaves the
// modelview matrix and its stack depth as it found them (at most three levels
// deeper inside) and texWindow031Alpha bound. When no GLU quadric can be
// made, the table's legs and top are skipped for that call. Needs a current
// OpenGL context with the modelview matrix current.
void drawHouse();

// Everything outside the house: lawns, paths, the sunken pool, the well, the
// long table and its twenty rockets, then the two water surfaces, drawn at
// alpha 128 with blending (GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA). Leaves the
// modelview matrix as it found it, the current colour opaque white, blending
// off and texEau bound. When no GLU quadric can be made, its disks and
// cylinders are skipped for that call. Needs a current OpenGL context with
// the modelview matrix current.
void drawGrounds();

// The whole scene: the house, then the grounds. Expects the camera's view on
// the modelview matrix, depth testing and 2D texturing enabled and the
// texture slots loaded. Leaves the modelview matrix and its stack as it
// found them.
void drawScene();
