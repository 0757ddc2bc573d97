#pragma once

#include <string>

/// The player's own Facebook profile, as the server is told it.
struct MyFacebookProfileInfo {
    std::string birthday, gender, email, facebookid, first_name, last_name, language, hometown, url_picture;
    int ingame_friends = 0;
    int num_friends = 0;
    int social_type_id = 0;
};
