// How talkative the bot is. Chances are from 0 to 1, times in seconds, and the lists hold emote ids.
#pragma once

#include <vector>

namespace pipfort {

struct BotEmoteBehaviour {
    static const BotEmoteBehaviour& Instance() {
        static const BotEmoteBehaviour behaviour;
        return behaviour;
    }

    float BotEmojiChance = 0.7f;
    int BotEmojiMaxCount = 5;
    float BotReactionMinTime = 2.5f;  // Longer than a bubble stays, or a reply would be swallowed by it.
    float BotReactionMaxTime = 4;
    float BotHelloChance = 0.5f;
    std::vector<int> BotHelloEmoji{0, 2};
    float BotJeerChance = 0.5f;
    std::vector<int> BotJeerEmoji{1, 2, 7};
    float BotUpsetChance = 0.6f;
    std::vector<int> BotUpsetEmoji{4, 5, 6};
    float BotReplyChance = 0.6f;
    std::vector<int> BotReplyEmoji{0, 1, 2, 3};
};

}  // namespace pipfort
