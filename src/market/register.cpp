/*
 * Registers the card and market scripts, making two fields and one message from each row of the
 * cosmetics table, so a new row needs no code here. The needs callback then checks that a scene
 * has filled each group well enough to be completed.
 */
#include "market/register.h"

#include <string>

#include "game/cosmetics.h"
#include "market/Market_Script.h"

namespace mk {

void register_market(BehaviourRegistry& r) {
    r.add<GetName>("GetName");
    r.add<Market_Script>("Market_Script", [](TypeBuilder<Market_Script>& t) {
        using M = Market_Script;
        for (std::size_t i = 0; i < cosmetics().size(); ++i) {
            const Cosmetic& c = cosmetics()[i];
            // The lambdas capture i by value because they are used after the loop ends, and return
            // a reference so that the scene's value lands in the group itself.
            t.field(
                 market_name(c, "_objects"), [i](M & m) -> auto& { return m.groups[i].objects; })
                .field(
                    market_name(c, "_things"), [i](M & m) -> auto& { return m.groups[i].things; })
                .message(market_name(c, "_btn"), [i](M& m) { m.collect(i); });
        }
        t.message("next", &M::next).needs([](const M& m, Needs& n) {
            // Every row's group, set and holding at least the ingredients that complete it.
            for (std::size_t i = 0; i < m.groups.size(); ++i) {
                const Cosmetic& c = cosmetics()[i];
                const M::Group& g = m.groups[i];
                if (!g.objects) n.fields.push_back(market_name(c, "_objects"));
                if (g.things.empty()) n.fields.push_back(market_name(c, "_things"));
                int items = 0;
                for (const SceneObject* card : g.things) {
                    if (!card) continue;
                    // collect takes one child for each tap, so the children add up to the most a
                    // group can ever count.
                    items += card->child_count();
                    if (!card->button || card->button->message != market_name(c, "_btn"))
                        n.problems.push_back("the card '" + card->name() + "' of " +
                                             market_name(c, "_things") + " sends no '" +
                                             market_name(c, "_btn") + "'");
                }
                // An empty list is already reported as an unset field; a list of only null cards
                // gets this message with 0 items.
                if (!g.things.empty() && items < c.market_items)
                    n.problems.push_back(market_name(c, "_things") + " holds " + std::to_string(items) +
                                         " items, fewer than the " + std::to_string(c.market_items) +
                                         " that complete it");
            }
        });
    });
}

}  // namespace mk
