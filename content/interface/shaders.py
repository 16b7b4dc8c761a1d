"""The fragment shaders that grey a picture out and bring it back. Colours are premultiplied."""
from pipeline import recipe

HEAD = """precision mediump float;

varying vec4 tint;
varying vec2 uv;
uniform sampler2D picture;

"""

PLAIN = """void main() {
    gl_FragColor = tint * texture2D(picture, uv);
}
"""

GREY = """void main() {
    vec4 colour = tint * texture2D(picture, uv);
    float brightness = dot(colour.rgb, vec3(0.299, 0.587, 0.114));
    gl_FragColor = vec4(vec3(brightness), colour.a);
}
"""


@recipe('shaders')
def shaders():
    yield 'Images/Shaders/plain.fsh', HEAD + PLAIN
    yield 'Images/Shaders/grey.fsh', HEAD + GREY
