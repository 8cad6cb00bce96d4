#pragma once

// A model rocket 2.8 long standing on the origin along +Z: a base disk, a
// lower and a middle section and a nose cone, at most 0.5 from the axis (at
// z = 1.2). Makes and deletes its own GLU quadric; when none can be made, it
// draws nothing. Leaves the modelview matrix as it found it and texRocketTop
// bound. Needs a current OpenGL context and the texture slots loaded.
void drawRocket();

// A closed unit crate from (-0.5, -0.5, 0) to (0.5, 0.5, 1), the whole crate
// texture once on each face. Makes no matrix operation and leaves texCrate03
// bound. Needs a current OpenGL context and the texture slots loaded.
void drawCrate();
