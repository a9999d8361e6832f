#include "engine/physics/Simulation.h"

#include <box2d/box2d.h>

#include "engine/core/Log.h"
#include "engine/loop/Engine.h"
#include "engine/loop/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"

namespace mirvel {
namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 8;
constexpr float LONGEST_CATCH_UP_SECONDS = 0.2f;
constexpr float SMALLEST_HALF_SIDE = 0.01f;

b2Vec2 ToBox2D(Vec2 vector) {
    return {vector.x, vector.y};
}

Vec2 FromBox2D(b2Vec2 vector) {
    return {vector.x, vector.y};
}

Rigidbody* BodyOf(const BoxCollider& collider) {
    Rigidbody* body = collider.object().Get<Rigidbody>();
    return body && body->isActiveAndEnabled() ? body : nullptr;
}

// What a collider's twin was made from; a change remakes the twin.
struct Build {
    Vec2 halfSize;
    bool isTrigger;
    bool isDynamic;
    bool operator==(const Build&) const = default;

    static Build Of(const BoxCollider& collider) {
        const Affine toWorld = collider.object().localToWorld();
        const Vec2 scale{glm::length(toWorld.xAxis), glm::length(toWorld.yAxis)};
        return {glm::max(collider.size * scale / 2.0f, SMALLEST_HALF_SIDE), collider.isTrigger,
                BodyOf(collider) != nullptr};
    }
};

} // namespace

class Simulation::Mirror : public b2ContactListener {
public:
    Mirror() {
        _world.SetContactListener(this);
        _world.SetAllowSleeping(false);
    }

    void Step() {
        MatchColliders();
        for (const Twin& twin : _twins)
            Push(twin);
        _world.Step(Rigidbody::STEP_SECONDS, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
        for (const Twin& twin : _twins)
            Pull(twin);
        ReportContacts();
    }

private:
    struct Twin {
        Weak<BoxCollider> collider;
        Build build;
        b2Body* body; // Owned by the world.
    };

    void MatchColliders() {
        std::erase_if(_twins, [this](const Twin& twin) {
            const bool holds =
                twin.collider && twin.collider->isActiveAndEnabled() && twin.build == Build::Of(*twin.collider);
            if (!holds)
                _world.DestroyBody(twin.body);
            return !holds;
        });
        for (BoxCollider* collider : BoxCollider::all()) {
            if (std::ranges::none_of(_twins, [&](const Twin& twin) { return twin.collider == collider; }))
                AddTwin(*collider);
        }
    }

    void AddTwin(BoxCollider& collider) {
        const Build build = Build::Of(collider);
        b2BodyDef definition;
        definition.type = build.isDynamic ? b2_dynamicBody : b2_staticBody;
        definition.fixedRotation = true;
        b2PolygonShape box;
        box.SetAsBox(build.halfSize.x, build.halfSize.y);
        b2FixtureDef fixture;
        fixture.shape = &box;
        fixture.friction = 0;
        fixture.isSensor = build.isTrigger;
        fixture.density = 1 / (4 * build.halfSize.x * build.halfSize.y);

        b2Body* body = _world.CreateBody(&definition);
        body->CreateFixture(&fixture);
        _twins.push_back({&collider, build, body});
    }

    static void Push(const Twin& twin) {
        const Affine toWorld = twin.collider->object().localToWorld();
        twin.body->SetTransform(ToBox2D(toWorld.offset), std::atan2(toWorld.xAxis.y, toWorld.xAxis.x));
        if (const Rigidbody* body = BodyOf(*twin.collider)) {
            twin.body->SetLinearVelocity(ToBox2D(body->velocity));
            twin.body->SetGravityScale(body->gravityScale);
        }
    }

    static void Pull(const Twin& twin) {
        if (Rigidbody* body = BodyOf(*twin.collider)) {
            body->object().SetPosition(FromBox2D(twin.body->GetPosition()));
            body->velocity = FromBox2D(twin.body->GetLinearVelocity());
        }
    }

    // The world is locked here, so scripts hear after the step.
    void BeginContact(b2Contact* contact) override {
        const auto one = ColliderOf(*contact->GetFixtureA());
        const auto other = ColliderOf(*contact->GetFixtureB());
        _contacts.emplace_back(one, other);
        _contacts.emplace_back(other, one);
    }

    Weak<BoxCollider> ColliderOf(b2Fixture& fixture) const {
        return std::ranges::find(_twins, fixture.GetBody(), &Twin::body)->collider;
    }

    void ReportContacts() {
        for (const auto& [own, other] : std::exchange(_contacts, {})) {
            if (own && other)
                EmitGuarded(own->isTrigger || other->isTrigger ? own->onTriggerEnter : own->onCollisionEnter, *other);
        }
    }

    b2World _world{{0, -Rigidbody::GRAVITY}};
    std::vector<Twin> _twins;
    std::vector<std::pair<Weak<BoxCollider>, Weak<BoxCollider>>> _contacts;
};

Simulation::Simulation() {
    Engine::onFrameStart().Add({this, &Simulation::Update});
}

Simulation::~Simulation() = default;

Simulation& Simulation::inst() {
    static Simulation simulation;
    return simulation;
}

void Simulation::Wake() {
    if (!_mirror)
        _mirror = std::make_unique<Mirror>();
}

void Simulation::Update() {
    if (!_mirror)
        return;
    _owedSeconds = std::min(_owedSeconds + Time::delta(), LONGEST_CATCH_UP_SECONDS);
    for (; _owedSeconds >= Rigidbody::STEP_SECONDS; _owedSeconds -= Rigidbody::STEP_SECONDS)
        _mirror->Step();
    if (!SceneObject::FindOfType<Rigidbody>()) {
        _mirror.reset();
        _owedSeconds = 0;
    }
}

} // namespace mirvel
