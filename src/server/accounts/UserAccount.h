#pragma once

#include <string>

/// Who the player is outside the game.
class UserAccount {
public:
    virtual ~UserAccount() = default;

    virtual bool IsActive() const { return true; }
    virtual std::string GetServerAuthType() const { return "Device"; }
    virtual std::string GetToken() const = 0;
    virtual std::string GetUserId() const = 0;
};

/// The player's Facebook login.
class FacebookUserAccount : public UserAccount {
public:
    bool IsActive() const override;
    std::string GetServerAuthType() const override { return "Facebook"; }
    std::string GetToken() const override;
    std::string GetUserId() const override;
};

/// The player signed in to the platform's game services; inactive where the game has none.
class SocialServicesUserAccount : public UserAccount {
public:
    bool IsActive() const override;
    std::string GetToken() const override { return GetUserId(); }
    std::string GetUserId() const override;
};

/// The device itself, which is always there.
class DefaultUserAccount : public UserAccount {
public:
    std::string GetToken() const override { return GetUserId(); }
    std::string GetUserId() const override;
};
