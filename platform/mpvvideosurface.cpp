// libmpv's OpenGL renderer inside a QOpenGLWidget.
#include "platform/mpvvideosurface.h"

#include "platform/mpvlibrary.h"
#include "platform/mpvplayerbackend.h"

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

namespace {

void* glProcAddress(void*, const char* name)
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    return context ? reinterpret_cast<void*>(context->getProcAddress(name)) : nullptr;
}

// Runs on one of mpv's threads when a new frame is due: only schedules a repaint.
void onRenderUpdate(void* surface)
{
    auto* self = static_cast<MpvVideoSurface*>(surface);
    QMetaObject::invokeMethod(self, [self] { self->update(); }, Qt::QueuedConnection);
}

// Qt's platforms that compose their windows with OpenGL, which a QOpenGLWidget needs. The
// others never draw one (they crash at its first painting), even those that make OpenGL
// contexts, as the offscreen platform does with an X display named.
bool composesWithOpenGL(const QString& platform)
{
    for (const char* name : {"xcb", "wayland", "wayland-egl", "eglfs"})
        if (platform == QLatin1String(name))
            return true;
    return false;
}

// Whether an OpenGL context can be made and made current (an X server without GLX, for
// one, makes none).
bool openGLContextWorks()
{
    QOpenGLContext context;
    if (!context.create())
        return false;
    QOffscreenSurface surface;
    surface.setFormat(context.format());
    surface.create();
    if (!surface.isValid() || !context.makeCurrent(&surface))
        return false;
    context.doneCurrent();
    return true;
}

} // namespace

MpvVideoSurface::Support MpvVideoSurface::support()
{
    static const Support support = [] {
        if (!composesWithOpenGL(QGuiApplication::platformName()))
            return Support::OtherPlatform;
        return openGLContextWorks() ? Support::Drawn : Support::NoOpenGL;
    }();
    return support;
}

MpvVideoSurface::MpvVideoSurface(MpvPlayerBackend* backend, QWidget* parent)
    : QOpenGLWidget(parent), backend_(backend)
{
}

MpvVideoSurface::~MpvVideoSurface()
{
    disconnect(contextGone_);
    releaseRenderContext();
}

void MpvVideoSurface::initializeGL()
{
    if (!backend_ || !backend_->handle() || render_)
        return;
    mpv_opengl_init_params gl{&glProcAddress, nullptr};
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_API_TYPE, const_cast<char*>(MPV_RENDER_API_TYPE_OPENGL)},
        {MPV_RENDER_PARAM_OPENGL_INIT_PARAMS, &gl},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    api_ = backend_->api();
    if (api_->render_context_create(&render_, backend_->handle(), params) < 0) {
        render_ = nullptr;
        return;
    }
    api_->render_context_set_update_callback(render_, &onRenderUpdate, this);
    // Moving the widget to another window replaces its OpenGL context.
    disconnect(contextGone_);
    contextGone_ = connect(context(), &QOpenGLContext::aboutToBeDestroyed, this,
                           &MpvVideoSurface::releaseRenderContext, Qt::DirectConnection);
    backend_->renderContextChanged(true);
}

void MpvVideoSurface::paintGL()
{
    if (!render_) {
        QOpenGLFunctions* gl = context()->functions();
        gl->glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        gl->glClear(GL_COLOR_BUFFER_BIT);
        return;
    }
    const qreal ratio = devicePixelRatioF();
    mpv_opengl_fbo fbo{int(defaultFramebufferObject()), int(width() * ratio), int(height() * ratio), 0};
    int flipY = 1;
    // Never wait inside the render for the frame's display time: that wait ends only
    // when mpv's video thread shows the frame, and while a file is handed over that
    // thread may wait for this one, which would leave the window deaf for good. mpv
    // asks for frames when they are due (video-timing-offset 0), so drawing at once
    // keeps the picture in time.
    int blockForTargetTime = 0;
    mpv_render_param params[] = {
        {MPV_RENDER_PARAM_OPENGL_FBO, &fbo},
        {MPV_RENDER_PARAM_FLIP_Y, &flipY},
        {MPV_RENDER_PARAM_BLOCK_FOR_TARGET_TIME, &blockForTargetTime},
        {MPV_RENDER_PARAM_INVALID, nullptr},
    };
    // Takes what the update callbacks announced; the frame is drawn either way, since
    // the widget's framebuffer is drawn whole at every paint.
    api_->render_context_update(render_);
    api_->render_context_render(render_, params);
}

void MpvVideoSurface::releaseRenderContext()
{
    if (!render_)
        return;
    // mpv leaves the render context before it is freed, so freeing it never waits for
    // the video output to shut down.
    if (backend_)
        backend_->renderContextChanged(false);
    makeCurrent();
    api_->render_context_free(render_);
    render_ = nullptr;
    doneCurrent();
}
