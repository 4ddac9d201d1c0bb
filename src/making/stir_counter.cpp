/*
 * Turns the sideways movement of a stirring tool into a stroke count and plays a table's milestone
 * when the count equals its number. The count, last position and on/off flag are references into
 * the making script, so they carry over from frame to frame. stir_needs walks the same table ahead
 * of play and builds sprite paths with the same helper, so the names checked match the names
 * loaded.
 */
#include "making/stir_counter.h"

#include "making/conventions.h"
#include "platform/engine.h"

namespace mk {

namespace {
void advance_bar(Behaviour& script, const StirTable& table, float value) {
    SceneObject& bar = script.find(table.progress.object);
    if (table.progress.kind == StirProgress::LocalX)
        move_local_x(bar, value, kMilestoneTime);
    else
        scale_x(bar, value, kMilestoneTime);
}
// Root "Blushon/Blushon_Mixture/", colour "SkyBlue" and suffix "_Mixture2" give
// "Blushon/Blushon_Mixture/SkyBlue_Mixture/SkyBlue_Mixture2". The root must not be null, so a
// table with a sprite suffix needs one.
std::string mixture_sprite(const StirTable& table, const std::string& color, const char* suffix) {
    return std::string(table.sprite_root) + color + "_Mixture/" + color + suffix;
}
}  // namespace

std::vector<LayerFade> cross_fade(std::initializer_list<const char*> layers, float out, const char* mixture,
                                  float in) {
    std::vector<LayerFade> fades;
    for (const char* l : layers) fades.push_back({l, out});
    fades.push_back({mixture, in});
    return fades;
}

void run_stir_counter(Behaviour& script, StirCounterFields f, const StirTable& table,
                      const std::string& color, const std::function<void()>& close) {
    // Tested before the tool, so obj may stay unset while the counter is off.
    if (!f.helper) return;
    if (!f.obj)
        throw ContentError("scene '" + script.engine().scene_name() + "': the stir counter of " +
                           std::string(script.type_name()) + " has no tool (its field obj is not set)");
    Vec3 now = f.obj->position();
    float dx = now.x - f.lastPos.x;
    // Only x counts, and at most one stroke a frame, so the count passes through every value.
    if (dx > f.threshold || dx < -f.threshold) {
        // Moves only when a stroke counts, so slow movement adds up: with a threshold of 0.1,
        // frames of 0.04 count on the third, at 0.12.
        f.lastPos = now;
        ++f.a;
    }
    for (std::size_t i = 0; i < table.milestones.size(); ++i) {
        const StirMilestone& m = table.milestones[i];
        if (f.a != m.count) continue;
        // The last row returns before the fades and the sprite change below, so only its progress
        // value is used.
        if (i + 1 == table.milestones.size()) {
            f.helper = false;  // first, so the last milestone runs once
            SceneObject& tool = script.find(table.tool);
            for (const auto& b : tool.behaviours())
                if (dynamic_cast<DragBehaviour*>(b.get())) tool.remove(*b);
            tool.remove_collider();
            script.find(table.tool_sound).audio_source().stop();
            if (table.rest_sprite)
                tool.sprite_renderer().sprite = script.engine().load_sprite(table.rest_sprite);
            advance_bar(script, table, m.progress);
            close();
            return;
        }
        // While the count rests here these start again every frame, to the same end.
        for (const LayerFade& fd : m.fades) fade(script.find(fd.layer), fd.alpha, kMilestoneTime);
        if (m.sprite_suffix)
            script.find(table.mixture).sprite_renderer().sprite =
                script.engine().load_sprite(mixture_sprite(table, color, m.sprite_suffix));
        advance_bar(script, table, m.progress);
        return;
    }
}

void stir_needs(const StirTable& table, const std::vector<std::string>& colors, Needs& needs) {
    needs.objects.insert(needs.objects.end(), {table.tool, table.progress.object});
    needs.sounds.push_back(table.tool_sound);
    if (table.rest_sprite) needs.sprites.push_back(table.rest_sprite);
    for (const StirMilestone& m : table.milestones) {
        for (const LayerFade& f : m.fades) needs.objects.push_back(f.layer);
        // The mixture is looked up only for rows with a suffix; a table without any may leave it
        // null.
        if (!m.sprite_suffix) continue;
        needs.objects.push_back(table.mixture);
        for (const std::string& c : colors)
            needs.sprites.push_back(mixture_sprite(table, c, m.sprite_suffix));
    }
}

}  // namespace mk
