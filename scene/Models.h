#pragma once

// A model rocket 2.8 long standing on the origin along +Z. Leaves the
// modelview matrix as it found it and texRocketTop bound.
void drawRocket();

// A closed unit crate from (-0.5, -0.5, 0) to (0.5, 0.5, 1). Makes no matrix
// operation and leaves texCrate03 bound.
void drawCrate();
