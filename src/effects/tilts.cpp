/*
 * Adds to the current z angle, so repeated calls accumulate; x and y stay.
 */
#include "effects/tilts.h"

namespace mk {

void tilt_z(SceneObject& obj, float degrees) {
    Vec3 r = obj.local_rotation();
    obj.set_local_rotation({r.x, r.y, r.z + degrees});
}

}  // namespace mk
