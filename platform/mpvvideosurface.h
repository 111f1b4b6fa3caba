#pragma once
// The picture of an MpvPlayerBackend: libmpv's render API draws each frame into this
// widget's OpenGL framebuffer on the user-interface thread.

#include <QOpenGLWidget>
#include <QPointer>

struct mpv_render_context;
struct MpvFunctions;
class MpvPlayerBackend;

class MpvVideoSurface : public QOpenGLWidget {
    Q_OBJECT
public:
    // What the platform the program runs on can do for the picture.
    enum class Support {
        Drawn,    // the surface draws it
        NoOpenGL, // the platform shows its windows with OpenGL but makes no OpenGL context
        // A platform that never composes its windows with OpenGL (offscreen, minimal, the
        // frame-buffer ones), on which the program runs for tests and measurements only.
        OtherPlatform,
    };
    // Asked once per run, on the user-interface thread once the application exists.
    static Support support();

    MpvVideoSurface(MpvPlayerBackend* backend, QWidget* parent);
    ~MpvVideoSurface() override;

    // Frees the render context; mpv falls back to decoding without showing. Must run
    // before the mpv handle is destroyed.
    void releaseRenderContext();

protected:
    void initializeGL() override;
    void paintGL() override;

private:
    QPointer<MpvPlayerBackend> backend_;
    const MpvFunctions* api_ = nullptr; // the library render_ came from
    mpv_render_context* render_ = nullptr;
    // Frees the render context when the OpenGL context goes; dropped on destruction so
    // the context's end never reaches a surface that is already half destroyed.
    QMetaObject::Connection contextGone_;
};
